/*
 * Checks ReadAtoi against a table of texts and the int each should give, from plain digits and
 * signs through junk to overflow saturating at both limits.
 */
#include "platform/atoi_text.h"

#include <gtest/gtest.h>

#include <climits>

TEST(ReadAtoi, FollowsTheRuntimeRules)
{
    const struct {
        const char* text;
        int value;
    } cases[] = {
        {"0930", 930}, {"  42x", 42}, {"-7", -7}, {"+8", 8}, {"", 0}, {"abc", 0},
        {"12:3", 12}, {":3", 0}, {"\t\n 5", 5}, {"- 5", 0}, {"99999999999", INT_MAX},
        {"-99999999999", INT_MIN},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ReadAtoi(c.text), c.value) << '"' << c.text << '"';
}
