#pragma once

#include <QString>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace virbo {

// The fuzzer's bytes as UTF-8 text (invalid sequences become replacement characters, so the
// text is always valid UTF-16).
inline QString fuzzText(const std::uint8_t *data, std::size_t size)
{
    return QString::fromUtf8(reinterpret_cast<const char *>(data), qsizetype(size));
}

// The fuzzer's bytes as raw UTF-16 code units: lone surrogates and all, as a paste can bring.
inline QString fuzzUtf16(const std::uint8_t *data, std::size_t size)
{
    QString text(qsizetype(size / 2), Qt::Uninitialized);
    for (std::size_t i = 0; i + 1 < size; i += 2)
        text[qsizetype(i / 2)] = QChar(char16_t(data[i] | (data[i + 1] << 8)));
    return text;
}

// The fuzzer's bytes, read front to back: choices first, then the text.
class FuzzInput
{
public:
    FuzzInput(const std::uint8_t *data, std::size_t size) : data(data), size(size) {}

    std::uint8_t byte() { return at < size ? data[at++] : 0; }
    std::int32_t int32()
    {
        std::uint32_t value = 0;
        for (int i = 0; i < 4; ++i)
            value |= std::uint32_t(byte()) << (8 * i);
        std::int32_t result;
        std::memcpy(&result, &value, sizeof result);
        return result;
    }
    // A number lo..hi mostly, any int now and then: the extremes must be safe too.
    int pick(int lo, int hi)
    {
        const std::uint8_t b = byte();
        return b < 248 ? lo + b % (hi - lo + 1) : int32();
    }
    // Text of up to `length` bytes, UTF-8 or raw UTF-16 as a first byte chooses.
    QString text(std::size_t length)
    {
        const bool utf16 = byte() & 1;
        const std::size_t n = std::min(length, size - std::min(at, size));
        const QString result = utf16 ? fuzzUtf16(data + at, n) : fuzzText(data + at, n);
        at += n;
        return result;
    }
    QString rest() { return text(size); }

private:
    const std::uint8_t *data;
    std::size_t size;
    std::size_t at = 0;
};

inline bool validUtf16(const QString &text)
{
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate())
            ++i;
        else if (c.isSurrogate())
            return false;
    }
    return true;
}

// A broken property is a crash, so libFuzzer keeps the input that shows it; the line says
// which property.
inline void require(bool holds, int line = __builtin_LINE(), const char *file = __builtin_FILE())
{
    if (holds)
        return;
    std::fprintf(stderr, "property broken at %s:%d\n", file, line);
    std::abort();
}

} // namespace virbo
