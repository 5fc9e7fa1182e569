// What a fuzz target defines; FuzzMain.cpp drives it, under libFuzzer in a fuzzer build
// (QELVO_FUZZER) or with its own mutations otherwise.
#pragma once

#include <QByteArray>
#include <QList>

#include <cstddef>
#include <cstdint>

// Reads one input; returns 0. Bad input must never crash, hang or trip a sanitizer.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size);

// The inputs mutation starts from: files the project's own writers produce.
QList<QByteArray> FuzzSeeds();
