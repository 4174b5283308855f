/*
 * Functions of the C library are looked up by name at run time and called through members of the
 * same name. A gap must be told through IsComplete and Fault instead of stopping the program.
 */
#include <cstdlib>
#include <cstring>

#include <gtest/gtest.h>

#include "runtime/base/SharedLibrary.h"

namespace VeskGame {
namespace {

struct CLibrary {
    // Members are initialised in the order of their declaration, so the library has to stand
    // before the functions that are looked up in it.
    SharedLibrary library{"libc.so.6"};
    LATE_BOUND(library, strlen);
    LATE_BOUND(library, atoi);
};

TEST(SharedLibrary, BindsFunctionsAsTheyAreDeclared) {
    const CLibrary c;
    ASSERT_TRUE(c.library.IsComplete()) << c.library.Fault();
    EXPECT_EQ(c.strlen("tovalin"), 7u);
    EXPECT_EQ(c.atoi("180 levels"), 180);
}

TEST(SharedLibrary, TellsWhatIsMissing) {
    SharedLibrary absent("libtovalin-absent.so.1");
    EXPECT_FALSE(absent.IsComplete());
    EXPECT_NE(absent.Fault().find("libtovalin-absent.so.1"), std::string::npos) << absent.Fault();
    EXPECT_EQ(absent.Find<void (*)()>("anything"), nullptr);

    SharedLibrary c("libc.so.6");
    // The address is only compared with null and never called, so the signature need not match.
    EXPECT_NE(c.Find<void (*)()>("strlen"), nullptr);
    EXPECT_TRUE(c.IsComplete());
    EXPECT_EQ(c.Find<void (*)()>("tovalin_no_such_function"), nullptr);
    EXPECT_EQ(c.Fault(), "libc.so.6 has no tovalin_no_such_function");
    // The first gap is the one reported.
    c.Find<void (*)()>("tovalin_another_one");
    EXPECT_EQ(c.Fault(), "libc.so.6 has no tovalin_no_such_function");
}

}  // namespace
}  // namespace VeskGame
