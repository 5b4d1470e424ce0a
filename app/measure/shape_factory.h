#pragma once
// The shape factory: a new empty shape of a type's class.

class OxShape;

// Null for the types whose class this build does not have.
OxShape* createShape(int type);
