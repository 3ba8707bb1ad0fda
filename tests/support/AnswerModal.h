#pragma once

#include "dialogs/ImageButton.h"
#include "dialogs/SuitDlg.h"

#include <QApplication>
#include <QDialog>
#include <QMessageBox>

// Answers whatever modal window a step opened: the first suit, Yes, OK.
inline void AnswerAnyModal()
{
    QWidget* modal = QApplication::activeModalWidget();
    if (auto* suit = qobject_cast<CSuitDlg*>(modal))
        suit->Button(0)->click();
    else if (auto* box = qobject_cast<QMessageBox*>(modal))
        (box->button(QMessageBox::Yes) ? box->button(QMessageBox::Yes) : box->button(QMessageBox::Ok))->click();
    else if (auto* dialog = qobject_cast<QDialog*>(modal))
        dialog->accept();
}
