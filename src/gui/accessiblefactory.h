#pragma once

namespace virbo {

// Puts in the program's own accessible interfaces for its fields, its subject box, its key
// chart and its pictures that act as buttons (each class says what it changes). Once is enough;
// later calls do nothing. It must come before a screen reader first asks for any of these controls.
void installAccessibleFactory();

} // namespace virbo
