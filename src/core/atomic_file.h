#pragma once
// Writing a file so that an interrupted or failed write never loses the old
// one: the bytes go to a temporary file in the same folder, which then
// replaces the file in one rename. A file that is there keeps its permission
// bits (and, as far as the user may give them, its owner and group); a
// symbolic link stays a link, and the file it points to is the one replaced.

#include <cstddef>
#include <limits>
#include <string>
#include <string_view>

// The permissions a new file gets, less what the user's umask takes away:
// every file the program writes gets kDateiRechte; a file that holds secrets
// (the password hashes) is for its owner alone, also when the file it
// replaces was open to others.
inline constexpr unsigned kDateiRechte = 0666;
inline constexpr unsigned kDateiRechteEigner = 0600;

// The file a write to path replaces: path itself, or the file that a symbolic
// link (or a chain of them) points to. 0, or why nothing can be written there:
// ENOENT for a link that points nowhere, ELOOP for links that point in a
// circle.
int iAtomaresZiel(const std::string& path, std::string* ziel);

// True when the file now holds exactly these bytes; on false the old file (if
// any) is as it was, no temporary file is left behind and errno tells why.
bool bSchreibeDateiAtomar(const std::string& path, std::string_view bytes, unsigned permissions = kDateiRechte);

// The same for a writer that needs a descriptor: the bytes go to fd(); only
// abschliessen() puts the file in place. Without it, or when it fails, the
// temporary file is removed and the old file stays as it was.
class AtomareDatei {
public:
    explicit AtomareDatei(const std::string& path, unsigned permissions = kDateiRechte);
    ~AtomareDatei();
    AtomareDatei(const AtomareDatei&) = delete;
    AtomareDatei& operator=(const AtomareDatei&) = delete;
    // -1 when the temporary file could not be made.
    int fd() const { return fd_; }
    bool abschliessen();

private:
    std::string ziel_;
    std::string temp_;
    int fd_ = -1;
};

// The whole file as bytes; false when it cannot be opened or read, is no
// regular file (a FIFO or a device is refused at once, never waited on) or is
// larger than maxBytes.
bool bLeseDatei(const std::string& path, std::string& bytes,
                std::size_t maxBytes = std::numeric_limits<std::size_t>::max());
