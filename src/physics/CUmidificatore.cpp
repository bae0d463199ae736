/*
 * Gives the humidifier kinds their common symbol width of 20.
 */
#include "physics/CUmidificatore.h"

CUmidificatore::CUmidificatore(int typeCode)
    : CBaseSectGrid(typeCode)
{
    m_nSymbolWidth = 20;
}
