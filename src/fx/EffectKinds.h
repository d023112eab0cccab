#pragma once
// Registers the component kinds of the effect behaviours with the template loader, so effect,
// window and camera templates carry them. Safe to call more than once.

void RegisterEffectKinds();
