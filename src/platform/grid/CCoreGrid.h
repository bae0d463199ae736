#pragma once

// A grid without a window, built from a layout file (data sheets). Stand-in: no cells yet.
class CCoreGrid
{
};
