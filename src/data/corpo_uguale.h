#pragma once
// Whether two records of one kind would write the same body: the change test of the
// dialogs that edit a working copy of a record with many fields.
class BaseFile;

bool stessoCorpo(BaseFile& a, BaseFile& b);
