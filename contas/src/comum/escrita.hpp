#pragma once
// Plain system calls that the vault's and the sheets' file systems share.
#include <sys/types.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <string_view>

namespace contas {

// A write may take fewer bytes than asked, or be cut by a signal before it
// takes any: both are carried on. 0, or the errno of the write that failed.
[[nodiscard]] inline int escrever_tudo(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n < 0) {
            if (errno == EINTR) continue;
            return errno;
        }
        bytes.remove_prefix(static_cast<std::size_t>(n));
    }
    return 0;
}

// Creates the folder and every missing one above it with `modo` (narrowed by
// the umask, which can only take permissions away); an existing folder is
// fine. 0, or the errno of the step that failed.
[[nodiscard]] int criar_pastas_com_modo(const std::filesystem::path& pasta, mode_t modo);

}  // namespace contas
