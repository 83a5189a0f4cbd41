#include "cards/combined_random.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <array>
#include <cstdint>
#include <cstdio>
#include <string>

namespace quintor {
namespace {

constexpr double kTwoPow32 = 4294967296.0;

// Inverse of the twister's output tempering, so a test can make NextBits return a chosen word.
std::uint32_t UndoShiftRightXor(std::uint32_t y, int shift) {
    std::uint32_t x = y;
    for (int i = 0; i < 32; ++i) x = y ^ (x >> shift);
    return x;
}

std::uint32_t UndoShiftLeftXor(std::uint32_t y, int shift, std::uint32_t mask) {
    std::uint32_t x = y;
    for (int i = 0; i < 32; ++i) x = y ^ ((x << shift) & mask);
    return x;
}

std::uint32_t Untemper(std::uint32_t y) {
    y = UndoShiftRightXor(y, 17);
    y = UndoShiftLeftXor(y, 15, 0xFFD58000u);
    y = UndoShiftLeftXor(y, 7, 0x655E5280u);
    return UndoShiftRightXor(y, 11);
}

std::uint32_t Rotr(std::uint32_t x, int r) {
    return (x >> r) | (x << (32 - r));
}

// Puts both generators into states whose next outputs are the given words. The rotation generator's
// saved copy is all ones, which the zero words of its buffer never match, so its self-test stays
// quiet.
CombinedRandom ForcedNext(std::uint32_t twisterWord, std::uint32_t rotationWord) {
    CombinedRandom random;
    random.twister.mt.fill(0);
    random.twister.mt[0] = Untemper(twisterWord);
    random.twister.mti = 0;
    random.rotation.buffer.fill(0);
    random.rotation.saved.fill(1u);
    random.rotation.p1 = 0;
    random.rotation.p2 = RotationRandom::kJJ;
    // Output is rotl(buffer[p2], 13) + rotl(buffer[p1], 9) with buffer[p1] zero.
    random.rotation.buffer[RotationRandom::kJJ] = Rotr(rotationWord, 13);
    return random;
}

TEST(TwisterRandomTest, SeedOneGivesReferenceWords) {
    TwisterRandom twister;
    twister.Seed(1);
    EXPECT_EQ(twister.NextBits(), 0x869FE549u);
    EXPECT_EQ(twister.NextBits(), 0xFC5471FBu);
    EXPECT_EQ(twister.NextBits(), 0x6FBD4F13u);
}

TEST(TwisterRandomTest, RegeneratesOncePerVectorAndStaysDeterministic) {
    TwisterRandom a;
    TwisterRandom b;
    a.Seed(12345);
    b.Seed(12345);
    // Cross two regenerations; NextUnit is NextBits scaled by 2^-32.
    for (int i = 0; i < 2 * TwisterRandom::kN + 3; ++i) {
        const std::uint32_t bits = a.NextBits();
        EXPECT_EQ(b.NextUnit(), bits / kTwoPow32) << "output " << i;
        EXPECT_EQ(a.mti, i % TwisterRandom::kN + 1);
    }
}

TEST(RotationRandomTest, SeedTwoGivesReferenceFirstValue) {
    RotationRandom rotation;
    rotation.Seed(2);
    EXPECT_EQ(rotation.NextUnit(), 0x1EA749C8u / kTwoPow32);
}

TEST(RotationRandomTest, SeedKeepsTwoCopiesOfTheSeededBuffer) {
    RotationRandom rotation;
    rotation.Seed(2);
    std::uint32_t s = 2;
    for (int i = 0; i < RotationRandom::kKK; ++i) {
        s = s * 0xAC564B05u + 1u;
        EXPECT_EQ(rotation.saved[i], s);
        EXPECT_EQ(rotation.saved[i + RotationRandom::kKK], s);
    }
    // Nine steps were taken after seeding, moving both positions down nine places.
    EXPECT_EQ(rotation.p1, 8);
    EXPECT_EQ(rotation.p2, 1);
}

// Runs one step with standard output sent to standard error, where the death test looks.
void StepWithStdoutOnStderr(RotationRandom rotation) {
    std::fflush(stdout);
    dup2(STDERR_FILENO, STDOUT_FILENO);
    rotation.NextUnit();
}

TEST(RotationRandomDeathTest, UnseededGeneratorEndsTheProgram) {
    // All zero: the first step leaves the buffer equal to its (zero) saved copy, with both
    // positions together rather than kJJ apart.
    const RotationRandom unseeded;
    EXPECT_EXIT(StepWithStdoutOnStderr(unseeded), testing::ExitedWithCode(1),
                "^Random number generator not initialized$");
}

TEST(RotationRandomDeathTest, ReturnToSeededStateEndsTheProgram) {
    // Build a state one step away from a rotation of the saved copy: after the step p1 is 16, so
    // the buffer must equal saved[1..17], i.e. buffer[i] == copy[(i + 1) % 17]. Every word but
    // buffer[0] (the one the step overwrites) already matches; copy[1] is chosen as the step's
    // output from buffer[10] and the free word buffer[0].
    constexpr int kKK = RotationRandom::kKK;
    std::array<std::uint32_t, kKK> copy{};
    for (int i = 0; i < kKK; ++i) copy[i] = 0x9E3779B9u * static_cast<std::uint32_t>(i + 1);
    const std::uint32_t overwritten = 0x12345678u;
    const auto rotl = [](std::uint32_t v, int r) { return (v << r) | (v >> (32 - r)); };
    copy[1] = rotl(copy[11], 13) + rotl(overwritten, 9);

    RotationRandom rotation;
    rotation.p1 = 0;
    rotation.p2 = RotationRandom::kJJ;
    for (int i = 0; i < kKK; ++i) {
        rotation.saved[i] = copy[i];
        rotation.saved[i + kKK] = copy[i];
        rotation.buffer[i] = copy[(i + 1) % kKK];
    }
    rotation.buffer[0] = overwritten;

    EXPECT_EXIT(StepWithStdoutOnStderr(rotation), testing::ExitedWithCode(1),
                "^Random number generator returned to initial state$");
}

TEST(CombinedRandomTest, SeedOneGivesReferenceDraws) {
    CombinedRandom random;
    random.Seed(1);
    const std::array<int, 8> expected{33, 33, 45, 27, 23, 15, 46, 6};
    for (const int value : expected) EXPECT_EQ(random.RandomInt(0, 51), value);
}

TEST(CombinedRandomTest, SeedsTheRotationGeneratorWithSeedPlusOne) {
    CombinedRandom random;
    random.Seed(0xFFFFFFFFu);  // the rotation seed wraps to 0
    TwisterRandom twister;
    twister.Seed(0xFFFFFFFFu);
    RotationRandom rotation;
    rotation.Seed(0);
    for (int i = 0; i < 20; ++i) {
        double expected = twister.NextUnit() + rotation.NextUnit();
        if (expected >= 1.0) expected -= 1.0;
        ASSERT_EQ(random.NextUnit(), expected) << "draw " << i;
    }
}

TEST(CombinedRandomTest, DrawsTakenAtOnceEqualSingleDraws) {
    // Batches of every size from 1 to 60, across several regenerations of the twister's vector and
    // every turn of the rotation buffer, against one generator drawn one value at a time.
    CombinedRandom single;
    single.Seed(20270103);
    CombinedRandom batched = single;
    std::array<double, 60> units{};
    for (int round = 0; round < 40; ++round) {
        for (int count = 1; count <= 60; ++count) {
            batched.NextUnits(units.data(), count);
            for (int i = 0; i < count; ++i)
                ASSERT_EQ(units[i], single.NextUnit()) << "round " << round << " batch " << count;
        }
    }
    EXPECT_EQ(batched.RandomInt(0, 51), single.RandomInt(0, 51));
}

TEST(CombinedRandomTest, SumIsWrappedIntoUnitInterval) {
    struct Case {
        std::uint32_t twisterWord;
        std::uint32_t rotationWord;
        double expected;
    };
    const Case cases[] = {
        {0x40000000u, 0x40000000u, 0.5},
        {0x80000000u, 0x80000000u, 0.0},  // exactly 1.0 wraps to 0
        {0xC0000000u, 0x80000000u, 0.25},
        {0xFFFFFFFFu, 0xFFFFFFFFu, 1.0 - 2.0 / kTwoPow32},  // the largest value
        {0u, 0u, 0.0},
    };
    for (const Case& c : cases) {
        CombinedRandom random = ForcedNext(c.twisterWord, c.rotationWord);
        EXPECT_EQ(random.NextUnit(), c.expected)
            << std::hex << c.twisterWord << " + " << c.rotationWord;
    }
}

TEST(CombinedRandomTest, RandomIntStaysInRangeAtTheTopOfTheUnitInterval) {
    CombinedRandom top = ForcedNext(0xFFFFFFFFu, 0xFFFFFFFFu);
    EXPECT_EQ(top.RandomInt(0, 51), 51);
    CombinedRandom bottom = ForcedNext(0u, 0u);
    EXPECT_EQ(bottom.RandomInt(-3, 3), -3);
}

TEST(CombinedRandomTest, RandomIntCoversEveryValueOfTheRange) {
    CombinedRandom random;
    random.Seed(20240601);
    std::array<int, 52> hits{};
    for (int i = 0; i < 52 * 200; ++i) {
        const int k = random.RandomInt(0, 51);
        ASSERT_GE(k, 0);
        ASSERT_LE(k, 51);
        ++hits[k];
    }
    for (int k = 0; k < 52; ++k) EXPECT_GT(hits[k], 0) << "value " << k;
}

TEST(CombinedRandomTest, DegenerateRanges) {
    CombinedRandom random;
    random.Seed(7);
    for (int i = 0; i < 10; ++i) EXPECT_EQ(random.RandomInt(0, 0), 0);

    // An empty range answers -1 and leaves both generators where they were.
    CombinedRandom reference = random;
    EXPECT_EQ(random.RandomInt(5, 4), -1);
    EXPECT_EQ(random.twister.mti, reference.twister.mti);
    EXPECT_EQ(random.rotation.p1, reference.rotation.p1);
    EXPECT_EQ(random.rotation.buffer, reference.rotation.buffer);
    EXPECT_EQ(random.NextUnit(), reference.NextUnit());
}

}  // namespace
}  // namespace quintor
