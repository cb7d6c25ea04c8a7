/*
 * Breaks a source file down into blocks of statements. Lines are stripped of comments and joined
 * with their continuations, then each is parsed into keyword, name, options and tokens, and
 * indentation decides whether it opens a block or joins the last one. A statement carries its file
 * and line for error messages, and it records which options were asked for, so
 * reject_unread_options has to come after all the reading.
 */
#include "statement.h"

#include <fmt/format.h>

#include <charconv>
#include <fstream>
#include <sstream>

namespace bake_audio {
namespace {

struct Line {
    // The line where the statement begins; continuations keep it, so errors in them are reported
    // there.
    int number;
    bool indented;
    std::string text;
};

/// A sharp is also written "#", so only one that begins a word begins a comment.
std::string without_comment(const std::string& line) {
    return line.starts_with('#') ? "" : line.substr(0, line.find(" #"));
}

/// The lines that say something; one that begins with a bar line continues the one before.
std::vector<Line> read_lines(const std::filesystem::path& file) {
    std::ifstream stream(file);
    if (!stream) throw std::runtime_error(fmt::format("cannot read {}", file.string()));
    std::vector<Line> lines;
    std::string raw;
    for (int number = 1; std::getline(stream, raw); ++number) {
        const std::string text = without_comment(raw);
        const auto first = text.find_first_not_of(' ');
        if (first == std::string::npos) continue;
        // Indentation does not matter here, and blank or comment lines in between do not break the
        // continuation.
        if (text[first] == '|' && !lines.empty()) {
            lines.back().text += ' ' + text.substr(first);
        } else {
            lines.push_back({number, first > 0, text.substr(first)});
        }
    }
    return lines;
}

}  // namespace

Statement::Statement(std::string place, std::string text) : place_(std::move(place)), text_(std::move(text)) {
    // Works on text_, since the parameter has been moved from. With "bass octave=-1: c | e" the
    // keyword is bass, the option octave holds "-1" and the tokens are c, | and e. Without a colon
    // the whole text is the head and there are no tokens.
    const auto colon = text_.find(':');
    if (colon != std::string::npos) tokens_ = split(text_.substr(colon + 1), ' ');
    for (const std::string& word : split(text_.substr(0, colon), ' ')) {
        if (const auto equals = word.find('='); equals != std::string::npos) {
            // Options may stand anywhere before the colon; a repeated one keeps its last value.
            options_[word.substr(0, equals)] = word.substr(equals + 1);
        } else if (keyword_.empty()) {
            keyword_ = word;
        } else if (name_.empty()) {
            name_ = word;
        } else {
            fail(fmt::format("stray word \"{}\"", word));
        }
    }
}

std::string Statement::word(const std::string& option, const std::string& fallback) const {
    // Noted even if the option is absent, which does no harm: reject_unread_options goes through
    // the options that are present.
    read_options_.insert(option);
    return has(option) ? options_.at(option) : fallback;
}

double Statement::number(const std::string& option, double fallback) const {
    return has(option) ? number(option) : fallback;
}

double Statement::number(const std::string& option) const {
    if (!has(option)) fail(fmt::format("\"{}\" is missing", option));
    // parse_number knows nothing of the place, so blaming adds the file and line to its error.
    return blaming(*this, [&] { return parse_number(word(option)); });
}

void Statement::reject_unread_options() const {
    for (const auto& [option, value] : options_) {
        if (!read_options_.contains(option)) fail(fmt::format("\"{}\" means nothing here", option));
    }
}

void Statement::fail(std::string_view problem) const {
    throw std::runtime_error(fmt::format("{}: {}", place_, problem));
}

std::vector<Block> read_blocks(const std::filesystem::path& file) {
    std::vector<Block> blocks;
    for (const Line& line : read_lines(file)) {
        Statement statement(fmt::format("{}:{}", file.string(), line.number), line.text);
        if (!line.indented) {
            blocks.push_back({std::move(statement), {}});
        } else if (blocks.empty()) {
            statement.fail("an indented line belongs under another");
        } else {
            blocks.back().body.push_back(std::move(statement));
        }
    }
    return blocks;
}

std::vector<std::string> split(std::string_view text, char separator) {
    std::vector<std::string> words;
    std::istringstream stream{std::string(text)};
    for (std::string word; std::getline(stream, word, separator);) {
        // Dropping empty words lets several separators in a row count as one.
        if (!word.empty()) words.push_back(word);
    }
    return words;
}

double parse_number(std::string_view text) {
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The second test refuses trailing characters, as in "3x". std::from_chars ignores the locale
    // and takes neither leading spaces nor a plus sign.
    if (error != std::errc() || end != text.data() + text.size()) {
        throw std::invalid_argument(fmt::format("\"{}\" is not a number", text));
    }
    return value;
}

}  // namespace bake_audio
