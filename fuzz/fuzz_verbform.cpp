#include "exercises/drill/core/ex3material.h"
#include "exercises/drill/core/verbform.h"
#include "fuzzinput.h"

#include <cstring>
#include <stdexcept>

using namespace virbo;

// The verb-ending lookup on any item and person, over a list of any length: either it
// refuses with out_of_range, or it gives a well-formed form for an item and person it knows.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    if (size < 9)
        return 0;
    int item = 0, person = 0;
    std::memcpy(&item, data, sizeof item);
    std::memcpy(&person, data + 4, sizeof person);
    const int length = data[8] % 64;
    QList<QString> verbs;
    haromiglista(verbs);
    verbs.resize(length);
    try {
        const QString form = verbForm(verbs, item, person);
        require(item >= 0 && item < length && person >= 1 && person <= 5);
        require(validUtf16(form));
    } catch (const std::out_of_range &) {
    }
    return 0;
}
