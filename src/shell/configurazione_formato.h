#pragma once
// The configuration file's format: the number this program writes, and the length a
// file of a given format has up to its trailer.
constexpr int formatoConfigurazione = 130;

long dimensioneConfigurazione(int formato);
