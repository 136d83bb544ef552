/*
 * Checks that erro_io_texto renders an errno as the system's strerror text followed by its number
 * in the form "(os error N)". Error codes in the system category reach the same text as the bare
 * errno, and other categories give only their own message.
 */
#include "contas/comum/erro_io.hpp"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <ios>
#include <system_error>

namespace contas {
namespace {

TEST(ErroIo, SystemMessageThenTheCode) {
    EXPECT_EQ(erro_io_texto(ENOENT), std::string(std::strerror(ENOENT)) + " (os error 2)");
    EXPECT_EQ(erro_io_texto(EACCES), std::string(std::strerror(EACCES)) + " (os error 13)");
    // A number with no assigned meaning still gets the system's unknown-error text, with the
    // number repeated in the suffix.
    EXPECT_EQ(erro_io_texto(99999), "Unknown error 99999 (os error 99999)");
}

TEST(ErroIo, ErrorCodes) {
    std::error_code ec;
    (void)std::filesystem::file_size("/nao/existe/mesmo", ec);
    ASSERT_TRUE(ec);
    // The filesystem call reports a system-category code, so it maps to the same text as ENOENT on
    // its own.
    EXPECT_EQ(erro_io_texto(ec), erro_io_texto(ENOENT));
    EXPECT_EQ(erro_io_texto(std::make_error_code(std::errc::permission_denied)),
              erro_io_texto(EACCES));
    // An error of another kind reads as its own message, with no code.
    const std::error_code fluxo = std::make_error_code(std::io_errc::stream);
    EXPECT_EQ(erro_io_texto(fluxo), fluxo.message());
}

}  // namespace
}  // namespace contas
