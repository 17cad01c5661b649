// Runs an action that should throw one of the class library's exceptions (thrown as a pointer)
// and gives what the tests look at; the test fails when nothing or something else is thrown.
#pragma once
#include <gtest/gtest.h>

#include "platform/classlib/Exceptions.h"

// The m_cause of the exception of class E that the action throws, -1 when it throws no such one.
template <class E, class Action>
int ThrownCause(Action&& action)
{
    try {
        action();
    } catch (E* e) {
        int cause = e->m_cause;
        e->Delete();
        return cause;
    } catch (CException* e) {
        ADD_FAILURE() << "threw " << e->GetRuntimeClass()->m_lpszClassName;
        e->Delete();
        return -1;
    }
    ADD_FAILURE() << "threw nothing";
    return -1;
}

// True when the action throws an exception of class E.
template <class E, class Action>
bool Throws(Action&& action)
{
    try {
        action();
    } catch (E* e) {
        e->Delete();
        return true;
    } catch (CException* e) {
        ADD_FAILURE() << "threw " << e->GetRuntimeClass()->m_lpszClassName;
        e->Delete();
        return false;
    }
    return false;
}
