#pragma once

#include "Stream.h"

#include <string>

// A stream over bytes held in memory; writing past the end grows it.
class MemoryStream : public Stream
{
public:
    MemoryStream() = default;
    explicit MemoryStream(std::string bytes) : m_bytes(std::move(bytes)) {}

    int64_t Read(char *buffer, int64_t count) override;
    int64_t Write(const char *buffer, int64_t count) override;
    int64_t Position() const override { return m_position; }
    void SetPosition(int64_t position) override;
    int64_t Size() const override { return static_cast<int64_t>(m_bytes.size()); }

    const std::string &Bytes() const { return m_bytes; }

private:
    std::string m_bytes;
    int64_t m_position = 0;
};
