#pragma once
// Reading a file a user or a setting names. Only a regular file is read: a
// FIFO, a device or a folder in its place is refused at once, without waiting
// for a writer that may never come (opening a FIFO for reading blocks until
// one does) and without opening a device, and a file beyond the caller's
// limit is refused unread.
#include <cstddef>
#include <string>

enum : int {
    QVL_FILE_OK = 0,
    QVL_FILE_MISSING = 1,      // cannot be opened (missing, no permission)
    QVL_FILE_NOT_REGULAR = 2,  // there, but no regular file (FIFO, device, folder, socket)
    QVL_FILE_TOO_LARGE = 3,    // larger than the limit
    QVL_FILE_READ_ERROR = 4,   // reading failed
};

// The whole file into bytes (untouched on failure); one of the codes above.
int qvlReadRegularFile(const std::string& path, std::size_t maxBytes, std::string& bytes);

// Opens a regular file for reading without ever blocking in open: the
// descriptor (in blocking mode, close-on-exec), or -1 with *error set to one
// of the codes above when error is given.
int qvlOpenRegularFile(const std::string& path, int* error = nullptr);
