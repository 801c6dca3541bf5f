// Entry point of the window tests: one QApplication for the whole program,
// then GoogleTest runs the cases on the GUI thread.
#include <QApplication>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "app/ui/qt_nyelv.h"
#include "ui_test_kornyezet.h"

int main(int argc, char** argv)
{
    QTemporaryDir xdg;
    ui_teszt::UiTesztKornyezet(xdg);
    QApplication app(argc, argv);
    // The language of Qt's own texts, as the program sets it at start.
    kvx::QtMagyarNyelv();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
