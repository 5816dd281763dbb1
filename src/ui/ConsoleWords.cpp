// The console's reading of a typed line: its words and the numbers in them.
#include "ui/ConsoleWords.h"

#include <limits>

namespace consolewords {

std::vector<std::string> split(const std::string& text) {
    std::vector<std::string> words;
    std::string word;
    for (char c : text) {
        if (c == ' ') {
            words.push_back(word);
            word.clear();
        } else {
            word += c;
        }
    }
    if (!word.empty()) words.push_back(word);
    return words;
}

std::int32_t number(const std::string& word) {
    constexpr std::int64_t kHigh = std::numeric_limits<std::int32_t>::max();
    constexpr std::int64_t kLow = std::numeric_limits<std::int32_t>::min();
    std::size_t i = 0;
    while (i < word.size() && (word[i] == ' ' || (word[i] >= '\t' && word[i] <= '\r'))) ++i;
    bool negative = false;
    if (i < word.size() && (word[i] == '+' || word[i] == '-')) {
        negative = word[i] == '-';
        ++i;
    }
    std::int64_t value = 0;
    for (; i < word.size() && word[i] >= '0' && word[i] <= '9'; ++i) {
        value = value * 10 + (word[i] - '0');
        // Past the limit every further digit only pushes further out.
        if (value > kHigh + 1) value = kHigh + 1;
    }
    if (negative) value = -value;
    if (value > kHigh) return static_cast<std::int32_t>(kHigh);
    if (value < kLow) return static_cast<std::int32_t>(kLow);
    return static_cast<std::int32_t>(value);
}

}  // namespace consolewords
