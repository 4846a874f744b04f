// The checker's state published as the main window's properties, under the
// names the checks of the entry logic read and write.
#include "windows/frm_ohmette.h"

QString frmOhmette::Entry() const
{
    return QString::fromStdString(chain_.Checker().Entry);
}
void frmOhmette::setEntry(const QString &entry)
{
    chain_.Checker().Entry = entry.toStdString();
}
float frmOhmette::EntryNumber() const
{
    return chain_.Checker().EntryNumber;
}
void frmOhmette::setEntryNumber(float number)
{
    chain_.Checker().EntryNumber = number;
}
float frmOhmette::Ohms() const
{
    return chain_.Ohms;
}
void frmOhmette::setOhms(float ohms)
{
    chain_.Ohms = ohms;
}
float frmOhmette::ErrorCounter() const
{
    return chain_.Checker().ErrorCounter;
}
void frmOhmette::setErrorCounter(float count)
{
    chain_.Checker().ErrorCounter = count;
}
void frmOhmette::Sniff()
{
    chain_.Checker().Sniff();
}
