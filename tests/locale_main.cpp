// The main of the tests that must give the same texts in every locale: it
// takes the locale from the environment first, as QApplication does in the
// windows, so that anything formatted through the C library would change.
#include <gtest/gtest.h>

#include <clocale>

int main(int argc, char** argv) {
    std::setlocale(LC_ALL, "");
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
