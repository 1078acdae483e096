// Shared fixture of the class-library tests: the application, fresh seams, forms released.
#pragma once

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QEvent>

#include "classlib/application.h"
#include "classlib/form.h"

namespace tvl {

class ClasslibTest : public ::testing::Test {
  protected:
    void SetUp() override {
        TApplication::instance();
        ResetSeams();
    }
    void TearDown() override {
        for (TForm* form : TApplication::instance().forms())
            TApplication::instance().releaseForm(form);
        FlushDeletes();
        ResetSeams();
    }
    static void FlushDeletes() {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
};

}  // namespace tvl
