#pragma once

#include "app/DocumentHint.h"

// The object that an update hint carries besides its number (CVentHint, ...). A view tells the
// kind by the hint number and casts.
class UpdateHint
{
public:
    virtual ~UpdateHint() = default;
};

// A window that shows the document and follows its changes: the document passes every update
// hint to each view it holds, except to the view that sent it.
class DocumentView
{
public:
    virtual ~DocumentView() = default;

    // hint: a DocumentHint; sender: the view that caused the change, null when it came from
    // elsewhere
    virtual void OnUpdate(DocumentView* sender, int hint, const UpdateHint* object) = 0;
};
