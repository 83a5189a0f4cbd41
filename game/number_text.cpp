/*
 * Turns numbers into display text in two steps: printf formatting under the C locale, then a
 * purely textual pass that inserts the separators. The variadic functions only collect their
 * arguments for VFormat, which does the printing. NumberText feeds that result to GroupThousands,
 * and CountText is NumberText with a fixed format.
 */
#include "game/number_text.h"
#include "store/c_locale.h"

#include <locale.h>

#include <cstdarg>
#include <cstdio>

namespace quintor {

namespace {

constexpr std::size_t kMaxChars = 25;

std::string VFormat(const char* format, va_list args) {
    const CLocaleScope cLocale;
    char buffer[512];
    // The first vsnprintf uses up the list it is given, so it gets a copy and args stays fresh for
    // the second pass, needed once the text reaches 512 characters.
    va_list copy;
    va_copy(copy, args);
    const int n = std::vsnprintf(buffer, sizeof buffer, format, copy);
    va_end(copy);
    if (n < 0) return {};
    if (static_cast<std::size_t>(n) < sizeof buffer) return std::string(buffer, n);
    // One character more than the text, because vsnprintf also writes a terminator; the resize
    // below drops it.
    std::string text(static_cast<std::size_t>(n) + 1, '\0');
    std::vsnprintf(text.data(), text.size(), format, args);
    text.resize(static_cast<std::size_t>(n));
    return text;
}

std::string FormatOne(const char* format, ...) {
    va_list args;
    va_start(args, format);
    std::string text = VFormat(format, args);
    va_end(args);
    return text;
}

}  // namespace

std::string CFormat(const char* format, ...) {
    va_list args;
    va_start(args, format);
    std::string text = VFormat(format, args);
    va_end(args);
    return text;
}

std::string GroupThousands(std::string_view formatted, bool money) {
    const std::size_t point = formatted.find('.');
    const std::string_view whole = formatted.substr(0, point);
    const std::string_view decimals =
        point == std::string_view::npos ? std::string_view() : formatted.substr(point);

    // The whole part is built right to left, then turned round.
    std::string reversed;
    int copied = 0;
    for (std::size_t i = whole.size(); i-- > 0;) {
        const char c = whole[i];
        if (c == ' ') continue;
        reversed.push_back(c);
        ++copied;
        if (copied % 3 != 0) continue;
        // Looks past blanks for a further character, so a padded "  123" gets no comma. "1234567"
        // is built as "765,432,1", and "-123" stays whole because the minus stops the comma.
        std::size_t left = i;
        while (left > 0 && whole[left - 1] == ' ') --left;
        if (left > 0 && whole[left - 1] != '-') reversed.push_back(',');
    }
    std::string text;
    text.reserve(reversed.size() + decimals.size() + 2);
    for (auto it = reversed.rbegin(); it != reversed.rend(); ++it) text.push_back(*it);
    if (text.empty() && !decimals.empty()) text.push_back('0');
    text.append(decimals);
    // Past the text buffers of the screens; no count or amount of the program comes near it.
    if (text.size() > kMaxChars) text.resize(kMaxChars);
    // The "$" goes on after the cut, outside its limit, and before a minus: -5 reads "$-5".
    if (!money) return text;
    std::string withSign;
    withSign.reserve(text.size() + 1);
    withSign.push_back('$');
    withSign.append(text);
    return withSign;
}

std::string NumberText(const char* format, long value, bool money) {
    return GroupThousands(FormatOne(format, value), money);
}

std::string NumberText(const char* format, double value, bool money) {
    return GroupThousands(FormatOne(format, value), money);
}

std::string CountText(long value) {
    return NumberText("%li", value);
}

}  // namespace quintor
