#pragma once

// What the command line accepts for its numbers, said in words when a value is not one: "--hands
// must be a whole number of at least 1" rather than the parser's own range text.

#include <CLI/CLI.hpp>

#include <span>
#include <string>

namespace quintor::cli {

// A whole number from least to most (decimal digits, an optional sign).
CLI::Validator WholeNumber(long long least, long long most);
// A dollar amount of 0 or more.
CLI::Validator DollarAmount();
// One of the four coins: 0.05, 0.25, 0.50 or 1.00.
CLI::Validator CoinValue();
// The hands of a round: one of `choices` where the count is the machine's (its Hands choice),
// else, with no choices, a whole number from 1 to most (rounds the analysis values and plans).
CLI::Validator HandsPerRound(int most, std::span<const int> choices = {});

// The message of a parse error of ours (a validator's), as the tool says it: "quintor-cli: --hands
// must be ...". Empty for the parser's other errors.
std::string ValidationMessage(const CLI::ParseError& error);

}  // namespace quintor::cli
