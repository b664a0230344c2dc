// The common ground of the units tests: each test runs under a comma-decimal locale when the
// machine has one, so that a number written or read through the C library's locale would show
// up as a failure, and each test leaves the program-wide measurement system as it found it.
#pragma once

#include <gtest/gtest.h>

#include <locale>
#include <stdexcept>

#include "units/SystemeMesure.h"

namespace marelune::test {

class UnitsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        try {
            previousLocale_ = std::locale::global(std::locale("fr_FR.UTF-8"));
            frenchLocale_ = true;
        } catch (const std::runtime_error&) {
            // No French locale on this machine: the cases still run in the "C" locale.
        }
    }

    void TearDown() override
    {
        if (frenchLocale_)
            std::locale::global(previousLocale_);
        setSystemeCourant(previousSystem_);
    }

    bool frenchLocale_ = false;

private:
    std::locale previousLocale_;
    SystemeMesure previousSystem_ = systemeCourant();
};

}  // namespace marelune::test
