#pragma once

// Independent references for the cipher tests: openssl's AES-ECB and a plain hex coder.

#include <string>

// AES-ECB without padding through the openssl command; plain must be whole blocks.
std::string OpensslEcbEncrypt(int keyBits, const std::string &key, const std::string &plain);
std::string ReferenceHex(const std::string &bytes);
std::string ReferenceUnhex(const std::string &hex);
