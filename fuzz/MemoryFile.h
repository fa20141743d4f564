#pragma once
// Bytes as a file the program's readers can open by path, without touching the disk.
#include <string>
#include <sys/mman.h>
#include <unistd.h>

class MemoryFile {
  public:
    explicit MemoryFile(const std::string &bytes) : m_fd(::memfd_create("kestrila-fuzz", 0)) {
        std::size_t done = 0;
        while (m_fd >= 0 && done < bytes.size()) {
            const ssize_t n = ::write(m_fd, bytes.data() + done, bytes.size() - done);
            if (n <= 0)
                break;
            done += static_cast<std::size_t>(n);
        }
    }
    ~MemoryFile() {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    MemoryFile(const MemoryFile &) = delete;
    MemoryFile &operator=(const MemoryFile &) = delete;
    std::string path() const { return "/proc/self/fd/" + std::to_string(m_fd); }

  private:
    int m_fd;
};
