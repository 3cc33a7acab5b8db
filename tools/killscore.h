#pragma once
// The score of the n-th game the results kill test records (n from 0): it
// goes up and down so that both records change now and then.
inline int KillScore(int n) { return 100 + (n * 37) % 200; }
