// AES texts: any text deciphered under any key, with only the two documented refusals, and
// the input's own bytes enciphered and deciphered back. Input: key size, key length, key
// text, then the AES text.
#include "AES.h"
#include "ElAES.h"
#include "FuzzTarget.h"
#include "Stream.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace {

QByteArray Input(int keySize, const std::string &keyText, const std::string &aesText)
{
    QByteArray bytes;
    bytes.append(char(keySize));
    bytes.append(char(keyText.size()));
    bytes.append(keyText.data(), qsizetype(keyText.size()));
    bytes.append(aesText.data(), qsizetype(aesText.size()));
    return bytes;
}

} // namespace

QList<QByteArray> FuzzSeeds()
{
    QList<QByteArray> seeds;
    const std::string plain = "裁片 0123456789 abcdefghijklmnopqrstuvwxyz";
    for (int keySize = 0; keySize < 3; ++keySize) {
        seeds.append(Input(keySize, "quibt", AesEncryptText(plain, "quibt", keySize)));
        seeds.append(Input(keySize, "dorek4718", AesEncryptText(std::string(), "dorek4718", keySize)));
    }
    return seeds;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size < 2)
        return 0;
    const int keySize = int(data[0] % 4); // 3 is outside the sizes: an empty result
    const size_t keyLength = std::min<size_t>(data[1], size - 2);
    const std::string keyText(reinterpret_cast<const char *>(data) + 2, keyLength);
    const std::string text(reinterpret_cast<const char *>(data) + 2 + keyLength, size - 2 - keyLength);
    try {
        AesDecryptText(text, keyText, keySize);
    } catch (const EStreamError &) {
    } catch (const EAESError &) {
    }
    if (keySize < 3) {
        const std::string back = AesDecryptText(AesEncryptText(text, keyText, keySize), keyText, keySize);
        if (back.compare(0, text.size(), text) != 0) {
            std::fprintf(stderr, "cipher_fuzz: an enciphered text does not decipher back\n");
            std::abort();
        }
    }
    return 0;
}
