#pragma once

#include <filesystem>
#include <map>
#include <set>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace bake_audio {

/// One statement of a source file: `keyword [name] [option=value]... [: tokens]`.
class Statement {
public:
    Statement(std::string place, std::string text);

    const std::string& keyword() const { return keyword_; }
    const std::string& name() const { return name_; }
    const std::string& text() const { return text_; }
    const std::vector<std::string>& tokens() const { return tokens_; }

    bool has(const std::string& option) const { return options_.contains(option); }
    std::string word(const std::string& option, const std::string& fallback = "") const;
    double number(const std::string& option, double fallback) const;
    double number(const std::string& option) const;

    /// Fails when an option was never asked for, which is how a misspelt one is found.
    void reject_unread_options() const;
    [[noreturn]] void fail(std::string_view problem) const;

private:
    std::string place_;
    std::string text_;
    std::string keyword_;
    std::string name_;
    std::map<std::string, std::string> options_;
    std::vector<std::string> tokens_;
    mutable std::set<std::string> read_options_;
};

/// A statement that starts in the first column, and the indented ones under it.
struct Block {
    Statement head;
    std::vector<Statement> body;
};

std::vector<Block> read_blocks(const std::filesystem::path& file);

std::vector<std::string> split(std::string_view text, char separator);

/// Throws std::invalid_argument unless the whole text is a number.
double parse_number(std::string_view text);

/// Runs `read`, and blames the statement for any std::invalid_argument that it throws.
template <typename Read>
auto blaming(const Statement& statement, Read read) {
    try {
        return read();
    } catch (const std::invalid_argument& error) {
        statement.fail(error.what());
    }
}

}  // namespace bake_audio
