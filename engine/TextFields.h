#pragma once

#include <charconv>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

// Strict reading of the program's own data files: lines of words, one space
// apart, each line ending in a line break. A number is only what the program
// writes: decimal, no plus sign, no leading zeros, within its type.
namespace TextFields {

inline std::vector<std::string_view> Words(std::string_view line)
{
    std::vector<std::string_view> words;
    size_t start = 0;
    for (size_t i = 0; i <= line.size(); ++i) {
        if (i == line.size() || line[i] == ' ') {
            words.push_back(line.substr(start, i - start));
            start = i + 1;
        }
    }
    return words;
}

template <class T> std::optional<T> Number(std::string_view word)
{
    static_assert(std::is_integral_v<T>);
    T value{};
    const auto [end, ec] = std::from_chars(word.data(), word.data() + word.size(), value);
    if (ec != std::errc() || end != word.data() + word.size() || word.empty())
        return std::nullopt;
    // The one way the program writes it: "-0", "007" and the like are not.
    if (std::to_string(value) != word)
        return std::nullopt;
    return value;
}

// The text cut into lines, each of them words; none when a line does not end
// in a line break, holds a character below the space other than the break,
// or has an empty word (two spaces, a space at either end).
inline std::optional<std::vector<std::vector<std::string_view>>> Lines(std::string_view text)
{
    std::vector<std::vector<std::string_view>> lines;
    size_t start = 0;
    while (start < text.size()) {
        const size_t end = text.find('\n', start);
        if (end == std::string_view::npos)
            return std::nullopt;
        const std::string_view line = text.substr(start, end - start);
        for (char c : line)
            if (static_cast<unsigned char>(c) < 0x20)
                return std::nullopt;
        auto words = Words(line);
        for (std::string_view w : words)
            if (w.empty())
                return std::nullopt;
        lines.push_back(std::move(words));
        start = end + 1;
    }
    return lines;
}

} // namespace TextFields
