#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>

// Raised when a stream yields fewer bytes than asked or takes fewer than given.
class EStreamError : public std::runtime_error
{
public:
    explicit EStreamError(const std::string &message) : std::runtime_error(message) {}
};

// A seekable byte stream, the source and destination of the cipher's stream routines.
class Stream
{
public:
    virtual ~Stream() = default;

    // Reads up to count bytes into buffer; returns how many were read.
    virtual int64_t Read(char *buffer, int64_t count) = 0;
    // Writes up to count bytes from buffer; returns how many were taken.
    virtual int64_t Write(const char *buffer, int64_t count) = 0;
    virtual int64_t Position() const = 0;
    virtual void SetPosition(int64_t position) = 0;
    virtual int64_t Size() const = 0;

    // Reads exactly count bytes or raises "Stream read error".
    void ReadBuffer(char *buffer, int64_t count)
    {
        if (count > 0 && Read(buffer, count) != count)
            throw EStreamError("Stream read error");
    }

    // Writes exactly count bytes or raises "Stream write error".
    void WriteBuffer(const char *buffer, int64_t count)
    {
        if (count > 0 && Write(buffer, count) != count)
            throw EStreamError("Stream write error");
    }
};
