/*
 * Enciphers through the openssl command: the plain bytes go into a temporary file, the key goes on
 * the command line as hex, and the result is read from a pipe. The hex coder is written on its own
 * so that tests can use it as a second opinion.
 */
#include "ReferenceCipher.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <unistd.h>

namespace {

class TempFile
{
public:
    explicit TempFile(const std::string &contents)
    {
        // mkstemp replaces the six X in place, so the string must be writable and holds the real
        // path afterwards.
        std::string pattern = (std::filesystem::temp_directory_path() / "cipher-plain-XXXXXX").string();
        const int fd = mkstemp(pattern.data());
        if (fd < 0)
            throw std::runtime_error("mkstemp failed");
        close(fd);
        m_path = pattern;
        // The unnamed stream closes at the end of this statement, so the bytes are on file before
        // openssl opens it.
        std::ofstream(m_path, std::ios::binary) << contents;
    }
    ~TempFile() { std::filesystem::remove(m_path); }
    const std::string &Path() const { return m_path; }

private:
    std::string m_path;
};

} // namespace

std::string OpensslEcbEncrypt(int keyBits, const std::string &key, const std::string &plain)
{
    const TempFile input(plain);
    const std::string command = "openssl enc -aes-" + std::to_string(keyBits) + "-ecb -nopad -K " +
                                ReferenceHex(key) + " -in '" + input.Path() + "'";
    FILE *pipe = popen(command.c_str(), "r");
    if (!pipe)
        throw std::runtime_error("cannot run openssl");
    std::string output;
    char buffer[4096];
    for (size_t got; (got = fread(buffer, 1, sizeof buffer, pipe)) > 0;)
        output.append(buffer, got);
    if (pclose(pipe) != 0)
        throw std::runtime_error("openssl failed: " + command);
    return output;
}

std::string ReferenceHex(const std::string &bytes)
{
    std::string hex;
    char pair[3];
    // Unsigned, so that 0x80 prints as "80" and is not sign-extended.
    for (const unsigned char byte : bytes) {
        std::snprintf(pair, sizeof pair, "%02X", byte);
        hex += pair;
    }
    return hex;
}

std::string ReferenceUnhex(const std::string &hex)
{
    std::string bytes;
    for (size_t i = 0; i + 1 < hex.size(); i += 2)
        bytes += static_cast<char>(std::stoi(hex.substr(i, 2), nullptr, 16));
    return bytes;
}
