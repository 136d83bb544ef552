#pragma once
// Writing a whole buffer to an open file descriptor.
#include <unistd.h>

#include <cerrno>
#include <string_view>

namespace contas {

// A write may take fewer bytes than asked, or be cut by a signal before it
// takes any: both are carried on. 0, or the errno of the write that failed.
inline int escrever_tudo(int fd, std::string_view bytes) {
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

}  // namespace contas
