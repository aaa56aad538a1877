#pragma once

#include <QWidget>

// The plain background window that stays behind everything for the whole run.
class Hatter : public QWidget
{
public:
    Hatter();
};
