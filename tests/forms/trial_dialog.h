/*
 * Opens a dialog built from controls that a test lists, and runs it until it is closed.
 */
#pragma once

#include "forms/dialog.h"
#include "forms/layout.h"
#include "support/window_test.h"

namespace support {

// A dialog whose content a test makes up.
class TrialDialog : public forms::Dialog
{
public:
    explicit TrialDialog(QWidget *parent)
        : Dialog(parent, {.name = "trial"})
    {
    }

    using Dialog::closeButton;
    using Dialog::setContent;

    int activations = 0;

protected:
    void activated() override { ++activations; }
};

class TrialTest : public WindowTest
{
protected:
    void show(const std::function<forms::Items()> &content)
    {
        open([this, content](QWidget *parent) {
            TrialDialog trial(parent);
            // Set before content() runs, since the lists call dialog->closeButton. It points at a
            // local, so it is good only until exec returns.
            dialog = &trial;
            trial.setContent(forms::column(content()));
            trial.exec();
        });
    }

    TrialDialog *dialog = nullptr;
};

} // namespace support
