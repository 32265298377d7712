#pragma once
// The common settings of each kind of control: the records that follow the
// twelve head records of every control's block, in block order, each with
// the value most controls of that kind carry. Records whose value belongs to
// each control (Caption, Text, the arrows' InitialParent) stand here with an
// empty value that the control's own row always replaces.

#include "ui/layout/PropertyBlock.h"

// Name, Index, Left, Top, Width, Height, LockLeft, LockTop, LockRight,
// LockBottom, TabPanelIndex, TabIndex: the records that open every
// control's block.
const std::vector<QByteArray>& HeadRecordNames();

// The records after the head, in block order, with their common values.
const PropertyList& CommonRecords(Kind kind);

// The window's own block: its 22 records in order.
const PropertyList& WindowRecords();
