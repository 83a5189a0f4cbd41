#!/usr/bin/env bash
# quintor-cli as a script sees it: the exit status and the one message of every argument error,
# and a failure whenever the output cannot be written. Runs on a data directory of its own.
#
#   command_line_test.sh CLI SHIPPED_DIR
set -uo pipefail
cli=$1
shipped=$2
data=$(mktemp -d "${TMPDIR:-/tmp}/quintor-cli-test.XXXXXX")
trap 'rm -rf "$data"' EXIT
cp "$shipped/Quintor.114" "$data/Quintor.ini"
cp "$shipped/Game Analyses.114" "$data/Game Analyses.ini"
failures=0

# expect STATUS "FIRST LINE OF STDERR" ARGS...
expect() {
    local status=$1 message=$2
    shift 2
    local err rc=0
    err=$("$cli" --data "$data" "$@" 2>&1 >/dev/null) || rc=$?
    if [[ $rc != "$status" || ${err%%$'\n'*} != "$message" ]]; then
        echo "FAIL: $* gave $rc and \"${err%%$'\n'*}\", expected $status and \"$message\""
        failures=$((failures + 1))
    fi
}

J="Jacks or Better"
# Argument errors: one table, one readable message each.
expect 105 "quintor-cli: --hands must be a whole number of at least 1" autoplay --game "$J" --hands 0
expect 105 "quintor-cli: --hands must be a whole number of at least 1" autoplay --game "$J" --hands abc
expect 105 "quintor-cli: --hands must be a whole number of at least 1" autoplay --game "$J" --hands 2.5
expect 105 "quintor-cli: --hands must be a whole number from 1 to 1,000,000,000,000" \
    autoplay --game "$J" --hands 99999999999999999999999
expect 105 "quintor-cli: --seed must be a whole number of at least 0" autoplay --game "$J" --hands 1 --seed -1
for bad in 0 2 4 11 x; do
    expect 105 "quintor-cli: --hands-per-round must be one of the hand counts 1, 3, 5 or 10" \
        autoplay --game "$J" --hands 1 --hands-per-round "$bad"
done
for command in analyze-game "bankroll --bankroll 100 --hands 10"; do
    for bad in 0 101 x; do
        # shellcheck disable=SC2086
        expect 105 "quintor-cli: --hands-per-round must be a whole number from 1 to 100" \
            $command --game "$J" --hands-per-round "$bad"
    done
done
expect 1 "quintor-cli: Pick Em Poker plays one hand a round" \
    autoplay --game "Pick Em Poker" --hands 1 --hands-per-round 3
expect 105 "quintor-cli: --table must be a whole number of at least 0" autoplay --game "$J" --hands 1 --table -1
expect 105 "quintor-cli: --threads must be a whole number of at least 1" analyze-game --game "$J" --threads 0
expect 105 "quintor-cli: --table must be a whole number of at least 0" analyze-game --game "$J" --table -1
expect 105 "quintor-cli: --bet must be a whole number of at least 1" analyze-game --game "$J" --bet x
expect 105 "quintor-cli: --coin must be one of the coins 0.05, 0.25, 0.50 or 1.00" \
    analyze-hand --game "$J" --coin 0.3 AS KS QS JS TS
expect 105 "quintor-cli: --bankroll must be a dollar amount of 0 or more" \
    bankroll --game "$J" --bankroll -5 --hands 10
expect 105 "quintor-cli: --hands must be a whole number of at least 1" \
    bankroll --game "$J" --bankroll 100 --hands 0
expect 105 "quintor-cli: --threads must be a whole number of at least 1" strategy --game "$J" --threads 0
expect 105 "quintor-cli: --coin must be one of the coins 0.05, 0.25, 0.50 or 1.00" \
    breakeven --game "$J" --coin 2
expect 105 "quintor-cli: --threads must be a whole number of at least 1" breakeven --game "$J" --threads 0
expect 105 "quintor-cli: --royal must be a dollar amount of 0 or more" \
    analyze-game --game "$J" --royal -1
expect 1 "quintor-cli: Break-even meter not available for Pick Em Poker." breakeven --game "Pick Em Poker"
expect 1 "quintor-cli: the bet must be 1 to 5 coins on Jacks or Better's table 0" \
    analyze-hand --game "$J" --bet 6 AS KS QS JS TS

# Output that cannot be written is a failure of every subcommand, and of --help.
full="quintor-cli: could not write the output: No space left on device"
unwritable() {
    local rc=0 err
    err=$("$cli" --data "$data" "$@" 2>&1 >/dev/full) || rc=$?
    if [[ $rc == 0 || $err != *"$full"* ]]; then
        echo "FAIL: $* > /dev/full gave $rc and \"$err\""
        failures=$((failures + 1))
    fi
}
unwritable games
unwritable autoplay --game "$J" --hands 10 --seed 1
unwritable analyze-hand --game "$J" AS KS QS JS TS
unwritable bankroll --game "$J" --bankroll 100 --hands 100
unwritable strategy --game "$J"
unwritable breakeven --game "$J"
unwritable analyze-game --game "Pick Em Poker"
unwritable --help
unwritable games --help

# No settings file: what is missing, in the player's words.
empty=$(mktemp -d "$data/empty.XXXXXX")
rc=0
err=$("$cli" --data "$empty" games 2>&1) || rc=$?
if [[ $rc != 1 || $err != "quintor-cli: no games to play: the folder \"$empty\" holds no Quintor.ini (the settings file with the games and their pay tables)"* ]]; then
    echo "FAIL: games without a settings file gave $rc and \"$err\""
    failures=$((failures + 1))
fi

exit $((failures > 0))
