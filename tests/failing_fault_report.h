// For tests that run code under a fault guard: a fault that the guard stops fails the test, in
// place of the message and the end of the program.
#pragma once

#include <gtest/gtest.h>

#include "platform/fault_guard.h"

class CFailingFaultReport : public IFaultReport {
public:
    void ReportFault() override { ADD_FAILURE() << "an exception reached the fault guard"; }
};
