#pragma once

#include <algorithm>
#include <vector>

#include "engine/json_view.h"

namespace pendrake {

class Random;

/// The first record of a list with that value under the key; the text "1" counts as the number 1.
JsonView find_object(JsonView list, std::string_view key, JsonView value);
/// The last record of a list that holds all that the pattern does; an empty one when none does.
Json array_search(JsonView list, JsonView pattern);
/// The value under the key, or an empty record.
Json user_get(std::string_view key, JsonView record);
/// The record's values, each given its key as `user_id`.
Json get_array(JsonView record);
/// The records of a list that hold all that the pattern does.
Json get_array(JsonView list, JsonView pattern);
/// The record's keys, how many it has, and whether it has none.
inline std::vector<std::string> get_array2(JsonView record) { return record.keys(); }
inline std::size_t get_count(JsonView record) { return record.keys().size(); }
inline bool check_empty(JsonView record) { return get_count(record) == 0; }
/// Copies every key of the source onto the target.
Json& update_object(Json& target, JsonView source);

/// 0 to count - 1 in a random order.
std::vector<std::size_t> permutation(Random& random, std::size_t count);

template <class T, class Value>
bool array_contains(const std::vector<T>& list, const Value& value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}

/// Removes the first element that equals the value, and returns whether there was one.
template <class T, class Value>
bool array_remove(const Value& value, std::vector<T>& list) {
    const auto found = std::find(list.begin(), list.end(), value);
    if (found == list.end()) return false;
    list.erase(found);
    return true;
}

template <class T>
std::vector<T> copy_array(const std::vector<T>& list) {
    return list;
}

/// In order, each value once.
template <class T>
std::vector<T> array_unique(const std::vector<T>& list) {
    std::vector<T> unique;
    for (const T& value : list) {
        if (!array_contains(unique, value)) unique.push_back(value);
    }
    return unique;
}

/// The elements at the first `count` places that `order` gives.
template <class T>
std::vector<T> permut_array(const std::vector<T>& list, const std::vector<std::size_t>& order,
                            std::size_t count = SIZE_MAX) {
    std::vector<T> picked;
    for (std::size_t i = 0; i < std::min({count, order.size(), list.size()}); ++i) picked.push_back(list.at(order[i]));
    return picked;
}

}  // namespace pendrake
