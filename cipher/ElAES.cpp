/*
 * Runs AES on four 32-bit column words, with table lookups that merge byte substitution and column
 * mixing. A key is expanded into a schedule; a block is loaded with one round key XORed in, passes
 * the table rounds and ends in a last round without mixing. Decryption reads its schedule from the
 * end to the start and needs the one from AesExpandDecryptKey, not the encryption schedule. The
 * stream templates expand the key once and then treat each 16-byte block on its own, while the
 * public overloads only fix the template arguments through their key or schedule type.
 */
#include "ElAES.h"

#include "AesTables.h"

#include <algorithm>
#include <bit>

namespace {

using namespace aes_tables;
using State = std::array<uint32_t, 4>;

// Index 0 is the high byte: ByteOf(0x11223344, 1) shifts by 16 and gives 0x22.
inline uint8_t ByteOf(uint32_t word, int index)
{
    return static_cast<uint8_t>(word >> (24 - 8 * index));
}

// One table per direction; the other three columns of the combined step are its
// byte rotations.
inline uint32_t Enc(uint32_t word, int index)
{
    // For index 1 the rotation turns {2s, s, s, 3s} into {3s, 2s, s, s}, which is what MixColumns
    // makes of a byte in row 1.
    return std::rotr(EncryptTable[ByteOf(word, index)], 8 * index);
}

inline uint32_t Dec(uint32_t word, int index)
{
    return std::rotr(DecryptTable[ByteOf(word, index)], 8 * index);
}

// The XOR makes this the initial AddRoundKey as well; encryption passes the first round key and
// decryption the last.
State LoadState(const AESBlock &in, const uint32_t *roundKey)
{
    State state;
    for (int c = 0; c < 4; ++c)
        state[c] = Word(in[4 * c], in[4 * c + 1], in[4 * c + 2], in[4 * c + 3]) ^ roundKey[c];
    return state;
}

AESBlock StoreState(const State &state)
{
    AESBlock out;
    for (int c = 0; c < 4; ++c)
        for (int i = 0; i < 4; ++i)
            out[4 * c + i] = ByteOf(state[c], i);
    return out;
}

State EncryptRound(const State &s, const uint32_t *roundKey)
{
    State t;
    // Taking byte i from column c + i performs ShiftRows. The result goes into a separate state
    // because later columns still need the old values of earlier ones.
    for (int c = 0; c < 4; ++c)
        t[c] = Enc(s[c], 0) ^ Enc(s[(c + 1) % 4], 1) ^ Enc(s[(c + 2) % 4], 2) ^ Enc(s[(c + 3) % 4], 3) ^
               roundKey[c];
    return t;
}

// AES leaves MixColumns out of its last round, so the plain S-box is used here instead of the
// combined table.
AESBlock LastEncryptRound(const State &s, const uint32_t *roundKey)
{
    State t;
    for (int c = 0; c < 4; ++c)
        t[c] = Word(SBox[ByteOf(s[c], 0)], SBox[ByteOf(s[(c + 1) % 4], 1)], SBox[ByteOf(s[(c + 2) % 4], 2)],
                    SBox[ByteOf(s[(c + 3) % 4], 3)]) ^
               roundKey[c];
    return StoreState(t);
}

State DecryptRound(const State &s, const uint32_t *roundKey)
{
    State t;
    // InvShiftRows moves the rows the other way: byte 1 comes from the column before (c + 3 modulo
    // 4) and byte 3 from the one after. The round key is added after the mixing, which is why the
    // inner round keys must already have gone through InvMixColumns.
    for (int c = 0; c < 4; ++c)
        t[c] = Dec(s[c], 0) ^ Dec(s[(c + 3) % 4], 1) ^ Dec(s[(c + 2) % 4], 2) ^ Dec(s[(c + 1) % 4], 3) ^
               roundKey[c];
    return t;
}

AESBlock LastDecryptRound(const State &s, const uint32_t *roundKey)
{
    State t;
    for (int c = 0; c < 4; ++c)
        t[c] = Word(InvSBox[ByteOf(s[c], 0)], InvSBox[ByteOf(s[(c + 3) % 4], 1)],
                    InvSBox[ByteOf(s[(c + 2) % 4], 2)], InvSBox[ByteOf(s[(c + 1) % 4], 3)]) ^
               roundKey[c];
    return StoreState(t);
}

template <size_t Words> AESBlock EncryptWith(const AESBlock &in, const std::array<uint32_t, Words> &schedule)
{
    // A schedule holds one round key of four words more than there are rounds: 44, 52 and 60 words
    // give 10, 12 and 14 rounds.
    constexpr int rounds = Words / 4 - 1;
    const uint32_t *rk = schedule.data();
    State s = LoadState(in, rk);
    s = EncryptRound(s, rk + 4);
    s = EncryptRound(s, rk + 8);
    s = EncryptRound(s, rk + 12);
    s = EncryptRound(s, rk + 16);
    s = EncryptRound(s, rk + 20);
    s = EncryptRound(s, rk + 24);
    s = EncryptRound(s, rk + 28);
    s = EncryptRound(s, rk + 32);
    s = EncryptRound(s, rk + 36);
    // Nine table rounds are common to all key sizes; 192-bit keys add two and 256-bit keys four.
    // The last round key then lies at word 40, 48 or 56.
    if constexpr (rounds >= 12) {
        s = EncryptRound(s, rk + 40);
        s = EncryptRound(s, rk + 44);
    }
    if constexpr (rounds == 14) {
        s = EncryptRound(s, rk + 48);
        s = EncryptRound(s, rk + 52);
    }
    return LastEncryptRound(s, rk + 4 * rounds);
}

template <size_t Words> AESBlock DecryptWith(const AESBlock &in, const std::array<uint32_t, Words> &schedule)
{
    constexpr int rounds = Words / 4 - 1;
    const uint32_t *rk = schedule.data();
    State s = LoadState(in, rk + 4 * rounds);
    // The extra rounds come first here because the schedule is read backwards: with 60 words it
    // goes 56, 52, 48, 44 and so on down to 0.
    if constexpr (rounds == 14) {
        s = DecryptRound(s, rk + 52);
        s = DecryptRound(s, rk + 48);
    }
    if constexpr (rounds >= 12) {
        s = DecryptRound(s, rk + 44);
        s = DecryptRound(s, rk + 40);
    }
    s = DecryptRound(s, rk + 36);
    s = DecryptRound(s, rk + 32);
    s = DecryptRound(s, rk + 28);
    s = DecryptRound(s, rk + 24);
    s = DecryptRound(s, rk + 20);
    s = DecryptRound(s, rk + 16);
    s = DecryptRound(s, rk + 12);
    s = DecryptRound(s, rk + 8);
    s = DecryptRound(s, rk + 4);
    return LastDecryptRound(s, rk);
}

uint32_t SubWord(uint32_t word)
{
    return Word(SBox[ByteOf(word, 0)], SBox[ByteOf(word, 1)], SBox[ByteOf(word, 2)], SBox[ByteOf(word, 3)]);
}

uint32_t InvMixColumn(uint32_t word)
{
    // The decryption table holds InvMixColumns of InvSBox[x]; SubWord undoes that InvSBox.
    const uint32_t substituted = SubWord(word);
    return Dec(substituted, 0) ^ Dec(substituted, 1) ^ Dec(substituted, 2) ^ Dec(substituted, 3);
}

template <size_t Words, size_t KeyBytes>
std::array<uint32_t, Words> ExpandKey(const std::array<uint8_t, KeyBytes> &key)
{
    // The key length in words: 4, 6 or 8.
    constexpr size_t nk = KeyBytes / 4;
    std::array<uint32_t, Words> w{};
    for (size_t i = 0; i < nk; ++i)
        w[i] = Word(key[4 * i], key[4 * i + 1], key[4 * i + 2], key[4 * i + 3]);
    uint8_t roundConstant = 0x01;
    for (size_t i = nk; i < Words; ++i) {
        uint32_t temp = w[i - 1];
        if (i % nk == 0) {
            // The rotation moves the word's first byte to its end, and the constant goes into the
            // high byte, which is the first key byte of the word.
            temp = SubWord(std::rotl(temp, 8)) ^ (uint32_t(roundConstant) << 24);
            // Doubling in GF(2^8) runs 01, 02, 04 up to 80 and then 1B, 36; the 128-bit schedule
            // uses these ten values.
            roundConstant = XTime(roundConstant);
        } else if (nk > 6 && i % nk == 4) {
            // Reached for 256-bit keys alone, where the word halfway through each group of eight,
            // such as w[12], is substituted without rotation or constant.
            temp = SubWord(temp);
        }
        w[i] = w[i - nk] ^ temp;
    }
    return w;
}

template <size_t Words, size_t KeyBytes>
std::array<uint32_t, Words> ExpandDecryptKey(const std::array<uint8_t, KeyBytes> &key)
{
    std::array<uint32_t, Words> w = ExpandKey<Words>(key);
    // The first and last four words stay as they are, since LoadState and LastDecryptRound XOR
    // them with no column mixing.
    for (size_t i = 4; i < Words - 4; ++i)
        w[i] = InvMixColumn(w[i]);
    return w;
}

// How many bytes a stream routine takes from source, leaving source at the first of them.
int64_t TakenLength(Stream &source, int64_t count)
{
    if (count == 0) {
        source.SetPosition(0);
        return source.Size();
    }
    if (count < 0)
        return 0;
    // A count beyond the end is cut: 40 bytes asked with 24 left gives 24. The inner max turns a
    // position past the end into 0 instead of a negative length.
    return std::min(count, std::max<int64_t>(source.Size() - source.Position(), 0));
}

// The streams work on char; the pointer refers to the block itself and is valid only as long as
// the block lives.
char *Bytes(AESBlock &block)
{
    return reinterpret_cast<char *>(block.data());
}

template <class Key> void StreamEncrypt(Stream &source, int64_t count, const Key &key, Stream &dest)
{
    int64_t length = TakenLength(source, count);
    if (length == 0)
        return;
    const auto schedule = AesExpandEncryptKey(key);
    // A short last block takes the length below zero, so the test must be for more than 0: 20
    // bytes run as 20, 4, -12.
    for (; length > 0; length -= 16) {
        // Cleared on each pass, so that a short last read is followed by zeros.
        AESBlock block{};
        source.ReadBuffer(Bytes(block), std::min<int64_t>(length, 16));
        block = AesEncryptBlock(block, schedule);
        // A whole block is written even for a short read, so 20 bytes in become 32 bytes out.
        dest.WriteBuffer(Bytes(block), 16);
    }
}

template <class Key> void StreamDecrypt(Stream &source, int64_t count, const Key &key, Stream &dest)
{
    int64_t length = TakenLength(source, count);
    if (length == 0)
        return;
    // Tested before the loop, so dest receives nothing when the length is wrong.
    if (length % 16 != 0)
        throw EAESError("Invalid buffer size for decryption");
    const auto schedule = AesExpandDecryptKey(key);
    for (; length > 0; length -= 16) {
        AESBlock block;
        source.ReadBuffer(Bytes(block), 16);
        block = AesDecryptBlock(block, schedule);
        dest.WriteBuffer(Bytes(block), 16);
    }
}

} // namespace

AESExpandedKey128 AesExpandEncryptKey(const AESKey128 &key)
{
    // The word count is 4 * (rounds + 1) and must be named; the key's byte count is deduced from
    // the argument.
    return ExpandKey<44>(key);
}

AESExpandedKey192 AesExpandEncryptKey(const AESKey192 &key)
{
    return ExpandKey<52>(key);
}

AESExpandedKey256 AesExpandEncryptKey(const AESKey256 &key)
{
    return ExpandKey<60>(key);
}

AESExpandedKey128 AesExpandDecryptKey(const AESKey128 &key)
{
    return ExpandDecryptKey<44>(key);
}

AESExpandedKey192 AesExpandDecryptKey(const AESKey192 &key)
{
    return ExpandDecryptKey<52>(key);
}

AESExpandedKey256 AesExpandDecryptKey(const AESKey256 &key)
{
    return ExpandDecryptKey<60>(key);
}

AESBlock AesEncryptBlock(const AESBlock &in, const AESExpandedKey128 &encryptKey)
{
    // The schedule's array size is the template argument that sets the number of rounds.
    return EncryptWith(in, encryptKey);
}

AESBlock AesEncryptBlock(const AESBlock &in, const AESExpandedKey192 &encryptKey)
{
    return EncryptWith(in, encryptKey);
}

AESBlock AesEncryptBlock(const AESBlock &in, const AESExpandedKey256 &encryptKey)
{
    return EncryptWith(in, encryptKey);
}

AESBlock AesDecryptBlock(const AESBlock &in, const AESExpandedKey128 &decryptKey)
{
    return DecryptWith(in, decryptKey);
}

AESBlock AesDecryptBlock(const AESBlock &in, const AESExpandedKey192 &decryptKey)
{
    return DecryptWith(in, decryptKey);
}

AESBlock AesDecryptBlock(const AESBlock &in, const AESExpandedKey256 &decryptKey)
{
    return DecryptWith(in, decryptKey);
}

void AesStreamEncryptEcb(Stream &source, int64_t count, const AESKey128 &key, Stream &dest)
{
    // The key type selects the AesExpandEncryptKey overload, and the schedule it returns selects
    // the AesEncryptBlock overload.
    StreamEncrypt(source, count, key, dest);
}

void AesStreamEncryptEcb(Stream &source, int64_t count, const AESKey192 &key, Stream &dest)
{
    StreamEncrypt(source, count, key, dest);
}

void AesStreamEncryptEcb(Stream &source, int64_t count, const AESKey256 &key, Stream &dest)
{
    StreamEncrypt(source, count, key, dest);
}

void AesStreamDecryptEcb(Stream &source, int64_t count, const AESKey128 &key, Stream &dest)
{
    StreamDecrypt(source, count, key, dest);
}

void AesStreamDecryptEcb(Stream &source, int64_t count, const AESKey192 &key, Stream &dest)
{
    StreamDecrypt(source, count, key, dest);
}

void AesStreamDecryptEcb(Stream &source, int64_t count, const AESKey256 &key, Stream &dest)
{
    StreamDecrypt(source, count, key, dest);
}
