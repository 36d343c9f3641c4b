#pragma once
// The bends of the bars in a construction drawing's DXF, read back by ezdxf: a hook is an arc
// of the bar layer, and its leg what the bar runs on beyond it to its free end.
#include <string>
#include <vector>

// For every arc of radius raggio (cm) of the bar layer of the DXF at percorso, the length
// along the bar from the arc's upper end to the bar's free end, lines and arcs alike.
std::vector<double> gambeOltreLePieghe(const std::string& percorso, double raggio);
