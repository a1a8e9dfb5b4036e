#pragma once

// The operator's switches that the check-in entry and the member editor obey. The
// Options menu keeps them in step with its check marks and stores them; the rest of the
// program only reads them.
class CheckinOptions
{
public:
    bool enterKeyDing = true;   // Enter in the check-in box beeps
    bool autoInsert = true;     // a new member and the net control are checked in by themselves
    bool windowFlash = true;    // a new unknown call blinks the search results
};
