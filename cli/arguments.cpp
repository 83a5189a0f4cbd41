/*
 * Builds the checks that the command line parser runs on number options, and rewrites their
 * failures in the tool's own words. A validator returns an empty string to accept a text and a
 * message to refuse it, and leaves the text itself unchanged. Its messages start with kMust, and
 * ValidationMessage knows them again by that prefix, so a new validator that words its message
 * otherwise would fall back to the parser's own error text.
 */
#include "cli/arguments.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <string_view>
#include <vector>

#include "game/number_text.h"

namespace quintor::cli {

namespace {

// Every message of ours starts so, after the option's name that the parser puts in front.
constexpr std::string_view kMust = "must be ";

// Returns whether the whole text is one decimal number. An out-of-range number still counts as
// one, so the caller must compare the value with its own limits.
bool ParseWhole(const std::string& text, long long& value) {
    if (text.empty()) return false;
    errno = 0;
    char* end = nullptr;
    // Out of range, strtoll gives the nearest limit: still a whole number, and past any bound.
    value = std::strtoll(text.c_str(), &end, 10);
    // The first test refuses a text without digits, the second one with a tail, such as "12x".
    // Blanks need a test of their own because strtoll skips them in front and would take " 5".
    return end != text.c_str() && *end == '\0' && text.find_first_of(" \t") == std::string::npos;
}

// No separate test for missing digits is needed: on "abc" strtod leaves `end` at the 'a', which is
// not the end of the text. strtod also reads "inf" and "nan" and gives infinity for "1e999";
// isfinite refuses these.
bool ParseDecimal(const std::string& text, double& value) {
    if (text.empty() || text.find_first_of(" \t") != std::string::npos) return false;
    char* end = nullptr;
    value = std::strtod(text.c_str(), &end);
    return end != nullptr && *end == '\0' && std::isfinite(value);
}

std::string Count(long long n) {
    return NumberText("%.0f", static_cast<double>(n));
}

}  // namespace

CLI::Validator WholeNumber(long long least, long long most) {
    const std::string fromTo =
        std::string(kMust) + "a whole number from " + Count(least) + " to " + Count(most);
    // A limit no one reaches but the type's own goes unsaid, until a value passes it.
    const std::string atLeast =
        most >= 1000000000LL ? std::string(kMust) + "a whole number of at least " + Count(least)
                             : fromTo;
    // The limits and messages are captured by value because the validator is used after this
    // function has returned. With limits 1 and 2147483647, "0" and "abc" get the "at least 1"
    // message, while "3000000000" gets the full range.
    return CLI::Validator(
        [least, most, fromTo, atLeast](std::string& text) {
            long long value = 0;
            if (!ParseWhole(text, value) || value < least) return atLeast;
            if (value > most) return fromTo;
            return std::string();
        },
        "");
}

CLI::Validator DollarAmount() {
    return CLI::Validator(
        [](std::string& text) {
            double value = 0.0;
            if (!ParseDecimal(text, value) || value < 0.0) {
                return std::string(kMust) + "a dollar amount of 0 or more";
            }
            return std::string();
        },
        "");
}

CLI::Validator CoinValue() {
    return CLI::Validator(
        [](std::string& text) {
            double value = 0.0;
            if (ParseDecimal(text, value)) {
                for (const double coin : {0.05, 0.25, 0.50, 1.00}) {
                    // Compared within a small tolerance, so the test does not rest on two doubles
                    // being equal to the last bit. "0.25", ".25" and "0.250" all pass; 0.26 does
                    // not.
                    if (std::fabs(value - coin) < 1e-9) return std::string();
                }
            }
            return std::string(kMust) + "one of the coins 0.05, 0.25, 0.50 or 1.00";
        },
        "");
}

CLI::Validator HandsPerRound(int most, std::span<const int> choices) {
    if (choices.empty()) return WholeNumber(1, most);
    std::string listed;
    for (std::size_t i = 0; i < choices.size(); ++i) {
        // Puts "or" before the last count and commas between the others: 3, 5 and 10 become "3, 5
        // or 10", and a single choice stands alone.
        if (i > 0) listed += i + 1 == choices.size() ? " or " : ", ";
        listed += std::to_string(choices[i]);
    }
    const std::string message = std::string(kMust) + "one of the hand counts " + listed;
    // A span does not own its numbers, so the validator keeps a copy that lives as long as it
    // does.
    std::vector<int> allowed(choices.begin(), choices.end());
    return CLI::Validator(
        [most, allowed, message](std::string& text) {
            long long value = 0;
            // Being listed is not enough: a choice above `most` is refused as well.
            if (ParseWhole(text, value) && value >= 1 && value <= most &&
                std::find(allowed.begin(), allowed.end(), value) != allowed.end()) {
                return std::string();
            }
            return message;
        },
        "");
}

std::string ValidationMessage(const CLI::ParseError& error) {
    if (dynamic_cast<const CLI::ValidationError*>(&error) == nullptr) return {};
    // The parser says "NAME: MESSAGE".
    const std::string what = error.what();
    const std::size_t colon = what.find(": ");
    // Finding ": " guarantees that colon + 2 is no further than the end of the text, so compare
    // cannot throw. "--hands: must be a whole number" goes out as "--hands must be a whole number"
    // after the tool's name.
    if (colon == std::string::npos || what.compare(colon + 2, kMust.size(), kMust) != 0) return {};
    return "quintor-cli: " + what.substr(0, colon) + " " + what.substr(colon + 2);
}

}  // namespace quintor::cli
