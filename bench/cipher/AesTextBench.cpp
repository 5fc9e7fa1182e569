/*
 * Times the encryption and decryption of texts of 32 and 4096 bytes.
 */
#include "AES.h"

#include <benchmark/benchmark.h>

namespace {

void BM_AesEncryptText(benchmark::State &state)
{
    const std::string plain(static_cast<size_t>(state.range(0)), 'p');
    for (auto _ : state)
        benchmark::DoNotOptimize(AesEncryptText(plain, "quibt", 2));
    state.SetBytesProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_AesEncryptText)->Arg(32)->Arg(4096);

void BM_AesDecryptText(benchmark::State &state)
{
    // Encrypted once before the loop, so only decryption is timed.
    const std::string text =
        AesEncryptText(std::string(static_cast<size_t>(state.range(0)), 'p'), "quibt", 2);
    for (auto _ : state)
        benchmark::DoNotOptimize(AesDecryptText(text, "quibt", 2));
    // Counts plain bytes, as the encryption does, so both rates compare directly.
    state.SetBytesProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_AesDecryptText)->Arg(32)->Arg(4096);

} // namespace
