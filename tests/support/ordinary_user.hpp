// File permissions for tests that need them to hold.
#pragma once

#include <unistd.h>

#include <gtest/gtest.h>

namespace razmgah {

// While it lives file permissions hold, even if the tests are run by root.
class OrdinaryUser {
public:
    OrdinaryUser() { EXPECT_EQ(seteuid(before_ == 0 ? nobody : before_), 0); }
    ~OrdinaryUser() { EXPECT_EQ(seteuid(before_), 0); }
    OrdinaryUser(const OrdinaryUser&) = delete;
    OrdinaryUser& operator=(const OrdinaryUser&) = delete;

private:
    static constexpr uid_t nobody = 65534;
    uid_t before_ = geteuid();
};

}  // namespace razmgah
