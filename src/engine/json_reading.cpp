#include <algorithm>

#include "engine/json.h"
#include "engine/json_view.h"

namespace pendrake {
namespace {

/// The places, counted in the order in which they stand in the text, of the texts and numbers that cannot be read.
struct Flaws {
    std::string text;
    std::vector<std::size_t> strings;
    std::vector<std::size_t> numbers;
};

/// A text without escapes, control characters or bytes beyond ASCII cannot be wrong.
bool plain_string(std::string_view literal) {
    return std::ranges::all_of(literal.substr(1, literal.size() - 2), [](char letter) {
        const auto byte = static_cast<unsigned char>(letter);
        return byte >= 0x20 && byte < 0x80 && letter != '\\';
    });
}

/// Only an exponent, or more digits than any double has, can take a number out of range.
bool plain_number(std::string_view literal) {
    return literal.size() <= 300 && literal.find_first_of("eE") == std::string_view::npos;
}

bool starts_number(char letter) { return letter == '-' || (letter >= '0' && letter <= '9'); }

bool is_number_letter(char letter) {
    return starts_number(letter) || letter == '+' || letter == '.' || letter == 'e' || letter == 'E';
}

/// Where the text that opens at `at` ends, past its closing quote; nothing when it does not end.
std::optional<std::size_t> string_end(std::string_view text, std::size_t at) {
    std::size_t end = at + 1;
    while (end < text.size() && text[end] != '"') end += text[end] == '\\' ? 2 : 1;
    if (end >= text.size()) return std::nullopt;
    return end + 1;
}

std::size_t number_end(std::string_view text, std::size_t at) {
    while (at < text.size() && is_number_letter(text[at])) ++at;
    return at;
}

/// One pass over the text that replaces each text or number that the library would stop at with one that it reads,
/// and notes where it stood. Only a document that is JSON apart from those is read afterwards, so its texts and
/// numbers are exactly those found here.
Flaws find_flaws(std::string_view text) {
    Flaws flaws;
    std::size_t copied = 0;
    // Notes the flaw by the count of its kind so far, and leaves in its place a value that the library reads.
    const auto check = [&](std::size_t start, std::size_t end, bool plain, std::vector<std::size_t>& flawed,
                           std::size_t& count, std::string_view by) {
        const std::string_view literal = text.substr(start, end - start);
        if (!plain && !Json::accept(literal)) {
            flawed.push_back(count);
            flaws.text.append(text.substr(copied, start - copied)).append(by);
            copied = end;
        }
        ++count;
    };
    std::size_t strings = 0;
    std::size_t numbers = 0;
    for (std::size_t at = 0; at < text.size();) {
        if (text[at] == '"') {
            const std::optional<std::size_t> end = string_end(text, at);
            if (!end) break;
            check(at, *end, plain_string(text.substr(at, *end - at)), flaws.strings, strings, R"("")");
            at = *end;
        } else if (starts_number(text[at])) {
            const std::size_t end = number_end(text, at);
            check(at, end, plain_number(text.substr(at, end - at)), flaws.numbers, numbers, "0");
            at = end;
        } else {
            ++at;
        }
    }
    if (copied > 0) flaws.text.append(text.substr(copied));
    return flaws;
}

/// Builds the value from the parser's events in one pass, which the library's builder with a callback does not: it
/// looks back over the whole list at the end of each record in it.
class Builder : public nlohmann::json_sax<Json> {
public:
    /// Without flaws it refuses what stands too deep, and takes the last of a key given twice, as the library does.
    explicit Builder(const Flaws* flaws) : flaws_(flaws) {}

    bool null() override { return scalar(nullptr); }
    bool boolean(bool value) override { return scalar(value); }
    bool number_integer(number_integer_t value) override { return number(value); }
    bool number_unsigned(number_unsigned_t value) override { return number(value); }
    bool number_float(number_float_t value, const string_t& /*text*/) override { return number(value); }
    bool binary(binary_t& /*value*/) override { return false; }

    bool string(string_t& value) override {
        const bool bad = flawed(flaws_ ? &flaws_->strings : nullptr, strings_, next_string_);
        return bad ? mend_scalar() : scalar(std::move(value));
    }

    bool key(string_t& value) override {
        const bool bad = flawed(flaws_ ? &flaws_->strings : nullptr, strings_, next_string_);
        if (skipping_ > 0) return true;
        if (too_deep()) return cut(false);
        const bool repeated = flaws_ && open_.back()->contains(value);
        if (bad || repeated) {
            mended_ = true;
            drop_next_ = true;
            return true;
        }
        keys_.back() = std::move(value);
        return true;
    }

    bool start_object(std::size_t /*size*/) override { return start(Json::object()); }
    bool start_array(std::size_t /*size*/) override { return start(Json::array()); }
    bool end_object() override { return end(); }
    bool end_array() override { return end(); }

    bool parse_error(std::size_t /*at*/, const std::string& /*token*/,
                     const nlohmann::detail::exception& /*error*/) override {
        return false;
    }

    Json value;
    bool mended_ = false;

private:
    static bool flawed(const std::vector<std::size_t>* flawed, std::size_t& count, std::size_t& next) {
        const bool bad = flawed && next < flawed->size() && (*flawed)[next] == count;
        if (bad) ++next;
        ++count;
        return bad;
    }

    bool too_deep() const { return open_.size() > static_cast<std::size_t>(DEEPEST_JSON); }

    template <class Number>
    bool number(Number value) {
        const bool bad = flawed(flaws_ ? &flaws_->numbers : nullptr, numbers_, next_number_);
        return bad ? mend_scalar() : scalar(value);
    }

    bool mend_scalar() {
        if (skipping_ == 0) mended_ = true;
        return scalar(nullptr);
    }

    bool scalar(Json item) {
        if (skipping_ > 0 || std::exchange(drop_next_, false)) return true;
        if (too_deep()) return cut(false);
        place(std::move(item));
        return true;
    }

    bool start(Json container) {
        if (skipping_ > 0 || std::exchange(drop_next_, false)) {
            ++skipping_;
            return true;
        }
        if (too_deep()) return cut(true);
        open_.push_back(place(std::move(container)));
        keys_.emplace_back();
        return true;
    }

    bool end() {
        if (skipping_ > 0) {
            --skipping_;
            return true;
        }
        open_.pop_back();
        keys_.pop_back();
        return true;
    }

    Json* place(Json item) {
        if (open_.empty()) {
            value = std::move(item);
            return &value;
        }
        Json& parent = *open_.back();
        if (parent.is_array()) {
            parent.push_back(std::move(item));
            return &parent.back();
        }
        Json& slot = parent[keys_.back()];
        slot = std::move(item);
        return &slot;
    }

    /// Drops what is being read from the member of the innermost record that holds it, and passes over the rest of
    /// it. Without flaws to mend, or without such a record, the text is refused.
    bool cut(bool opening) {
        const auto record =
            std::find_if(open_.rbegin(), open_.rend(), [](const Json* open) { return open->is_object(); });
        if (!flaws_ || record == open_.rend()) return false;
        mended_ = true;
        const auto kept = static_cast<std::size_t>(open_.rend() - record);
        skipping_ = static_cast<int>(open_.size() - kept) + (opening ? 1 : 0);
        if (open_.size() == kept) {
            // The key of a member of that very record: its value goes before it is read.
            drop_next_ = true;
        } else {
            (*record)->erase(keys_[kept - 1]);
        }
        open_.resize(kept);
        keys_.resize(kept);
        return true;
    }

    const Flaws* flaws_;
    std::vector<Json*> open_;
    /// The key of the member being read, for each record in `open_`.
    std::vector<std::string> keys_;
    /// Events that belong to a value that goes.
    int skipping_ = 0;
    /// The next value goes.
    bool drop_next_ = false;
    std::size_t strings_ = 0;
    std::size_t next_string_ = 0;
    std::size_t numbers_ = 0;
    std::size_t next_number_ = 0;
};

}  // namespace

std::optional<Json> parse_json(std::string_view text) {
    Builder builder(nullptr);
    if (!Json::sax_parse(text, &builder)) return std::nullopt;
    return std::move(builder.value);
}

std::optional<MendedJson> parse_json_mending(std::string_view text) {
    const Flaws flaws = find_flaws(text);
    const bool replaced = !flaws.strings.empty() || !flaws.numbers.empty();
    Builder builder(&flaws);
    if (!Json::sax_parse(replaced ? std::string_view(flaws.text) : text, &builder)) return std::nullopt;
    return MendedJson{std::move(builder.value), builder.mended_ || replaced};
}

int nesting(const Json& value) {
    int deepest = 0;
    if (value.is_structured()) {
        for (const Json& item : value) deepest = std::max(deepest, nesting(item) + 1);
    }
    return deepest;
}

}  // namespace pendrake
