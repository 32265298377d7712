#pragma once
// The common settings of each kind of control: the records that follow the
// twelve head records of every control's block (Name, Index, Left, Top,
// Width, Height, LockLeft, LockTop, LockRight, LockBottom, TabPanelIndex,
// TabIndex, which each control's row gives), in block order, each with the
// value most controls of that kind carry. Records whose value belongs to
// each control (Caption, Text, the arrows' InitialParent) stand here with an
// empty value that the control's own row always replaces.

#include "ui/layout/PropertyBlock.h"

// The records after the head, in block order, with their common values.
const PropertyList& CommonRecords(Kind kind);

// The window's own block: its 22 records in order.
const PropertyList& WindowRecords();
