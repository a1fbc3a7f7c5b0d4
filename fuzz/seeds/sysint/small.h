(ÿÿÿÿ#pragma QXCALL 63 a
#pragma	QXCALL /s=12	62	b
#pragmaQXCALL 55 c
