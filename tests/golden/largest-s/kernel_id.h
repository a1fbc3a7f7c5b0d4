/***************************************************
; Source Configuration File Name : largest.cfg
 **************************************************/

#include "kernel_sysint.h" 

#define TIC_NUME	10
/* The two tick macros stay separate plain integer literals, 10 and 1, the same pair the smaller
   configuration sets. Code that reads them sees only these numbers, so editing either one matters
   only after recompiling. */
#define TIC_DENO	1
/* Task IDs count up from 1 in steps of one, so ID_taskN expands to the literal N. For example,
   ID_task128 becomes 128 wherever it is written. This per-kind numbering restarts for every object
   kind below. */
#define ID_task1	1
#define ID_task2	2
#define ID_task3	3
#define ID_task4	4
#define ID_task5	5
#define ID_task6	6
#define ID_task7	7
#define ID_task8	8
#define ID_task9	9
#define ID_task10	10
#define ID_task11	11
#define ID_task12	12
#define ID_task13	13
#define ID_task14	14
#define ID_task15	15
#define ID_task16	16
#define ID_task17	17
#define ID_task18	18
#define ID_task19	19
#define ID_task20	20
#define ID_task21	21
#define ID_task22	22
#define ID_task23	23
#define ID_task24	24
#define ID_task25	25
#define ID_task26	26
#define ID_task27	27
#define ID_task28	28
#define ID_task29	29
#define ID_task30	30
#define ID_task31	31
#define ID_task32	32
#define ID_task33	33
#define ID_task34	34
#define ID_task35	35
#define ID_task36	36
#define ID_task37	37
#define ID_task38	38
#define ID_task39	39
#define ID_task40	40
#define ID_task41	41
#define ID_task42	42
#define ID_task43	43
#define ID_task44	44
#define ID_task45	45
#define ID_task46	46
#define ID_task47	47
#define ID_task48	48
#define ID_task49	49
#define ID_task50	50
#define ID_task51	51
#define ID_task52	52
#define ID_task53	53
#define ID_task54	54
#define ID_task55	55
#define ID_task56	56
#define ID_task57	57
#define ID_task58	58
#define ID_task59	59
#define ID_task60	60
#define ID_task61	61
#define ID_task62	62
#define ID_task63	63
#define ID_task64	64
#define ID_task65	65
#define ID_task66	66
#define ID_task67	67
#define ID_task68	68
#define ID_task69	69
#define ID_task70	70
#define ID_task71	71
#define ID_task72	72
#define ID_task73	73
#define ID_task74	74
#define ID_task75	75
#define ID_task76	76
#define ID_task77	77
#define ID_task78	78
#define ID_task79	79
#define ID_task80	80
#define ID_task81	81
#define ID_task82	82
#define ID_task83	83
#define ID_task84	84
#define ID_task85	85
#define ID_task86	86
#define ID_task87	87
#define ID_task88	88
#define ID_task89	89
#define ID_task90	90
#define ID_task91	91
#define ID_task92	92
#define ID_task93	93
#define ID_task94	94
#define ID_task95	95
#define ID_task96	96
#define ID_task97	97
#define ID_task98	98
#define ID_task99	99
#define ID_task100	100
#define ID_task101	101
#define ID_task102	102
#define ID_task103	103
#define ID_task104	104
#define ID_task105	105
#define ID_task106	106
#define ID_task107	107
#define ID_task108	108
#define ID_task109	109
#define ID_task110	110
#define ID_task111	111
#define ID_task112	112
#define ID_task113	113
#define ID_task114	114
#define ID_task115	115
#define ID_task116	116
#define ID_task117	117
#define ID_task118	118
#define ID_task119	119
#define ID_task120	120
#define ID_task121	121
#define ID_task122	122
#define ID_task123	123
#define ID_task124	124
#define ID_task125	125
#define ID_task126	126
#define ID_task127	127
#define ID_task128	128
#define ID_task129	129
#define ID_task130	130
#define ID_task131	131
#define ID_task132	132
#define ID_task133	133
#define ID_task134	134
#define ID_task135	135
#define ID_task136	136
#define ID_task137	137
#define ID_task138	138
#define ID_task139	139
#define ID_task140	140
#define ID_task141	141
#define ID_task142	142
#define ID_task143	143
#define ID_task144	144
#define ID_task145	145
#define ID_task146	146
#define ID_task147	147
#define ID_task148	148
#define ID_task149	149
#define ID_task150	150
#define ID_task151	151
#define ID_task152	152
#define ID_task153	153
#define ID_task154	154
#define ID_task155	155
#define ID_task156	156
#define ID_task157	157
#define ID_task158	158
#define ID_task159	159
#define ID_task160	160
#define ID_task161	161
#define ID_task162	162
#define ID_task163	163
#define ID_task164	164
#define ID_task165	165
#define ID_task166	166
#define ID_task167	167
#define ID_task168	168
#define ID_task169	169
#define ID_task170	170
#define ID_task171	171
#define ID_task172	172
#define ID_task173	173
#define ID_task174	174
#define ID_task175	175
#define ID_task176	176
#define ID_task177	177
#define ID_task178	178
#define ID_task179	179
#define ID_task180	180
#define ID_task181	181
#define ID_task182	182
#define ID_task183	183
#define ID_task184	184
#define ID_task185	185
#define ID_task186	186
#define ID_task187	187
#define ID_task188	188
#define ID_task189	189
#define ID_task190	190
#define ID_task191	191
#define ID_task192	192
#define ID_task193	193
#define ID_task194	194
#define ID_task195	195
#define ID_task196	196
#define ID_task197	197
#define ID_task198	198
#define ID_task199	199
#define ID_task200	200
#define ID_task201	201
#define ID_task202	202
#define ID_task203	203
#define ID_task204	204
#define ID_task205	205
#define ID_task206	206
#define ID_task207	207
#define ID_task208	208
#define ID_task209	209
#define ID_task210	210
#define ID_task211	211
#define ID_task212	212
#define ID_task213	213
#define ID_task214	214
#define ID_task215	215
#define ID_task216	216
#define ID_task217	217
#define ID_task218	218
#define ID_task219	219
#define ID_task220	220
#define ID_task221	221
#define ID_task222	222
#define ID_task223	223
#define ID_task224	224
#define ID_task225	225
#define ID_task226	226
#define ID_task227	227
#define ID_task228	228
#define ID_task229	229
#define ID_task230	230
#define ID_task231	231
#define ID_task232	232
#define ID_task233	233
#define ID_task234	234
#define ID_task235	235
#define ID_task236	236
#define ID_task237	237
#define ID_task238	238
#define ID_task239	239
#define ID_task240	240
#define ID_task241	241
#define ID_task242	242
#define ID_task243	243
#define ID_task244	244
#define ID_task245	245
#define ID_task246	246
#define ID_task247	247
#define ID_task248	248
#define ID_task249	249
#define ID_task250	250
#define ID_task251	251
#define ID_task252	252
#define ID_task253	253
#define ID_task254	254
/* ID_task255 is the last task ID, and the count on the next line repeats its value. Adding a task
   means adding ID_task256 and raising _NUM_TSK to match, or the highest ID and the count no longer
   agree. */
#define ID_task255	255
/* _NUM_TSK is a count, not an ID. Because the IDs run from 1 to 255 with none skipped, the count
   and the highest ID are both 255. Every other object kind in this file keeps the same shape. */
#define _NUM_TSK	255
/* Flag IDs restart at 1, so ID_flg1 and ID_task1 are both the plain integer 1. The macros carry no
   type, so passing a flag ID where a task ID is expected compiles without any warning. Only the
   name shows which kind a number belongs to. */
#define ID_flg1	1
#define ID_flg2	2
#define ID_flg3	3
#define ID_flg4	4
#define ID_flg5	5
#define ID_flg6	6
#define ID_flg7	7
#define ID_flg8	8
#define ID_flg9	9
#define ID_flg10	10
#define ID_flg11	11
#define ID_flg12	12
#define ID_flg13	13
#define ID_flg14	14
#define ID_flg15	15
#define ID_flg16	16
#define ID_flg17	17
#define ID_flg18	18
#define ID_flg19	19
#define ID_flg20	20
#define ID_flg21	21
#define ID_flg22	22
#define ID_flg23	23
#define ID_flg24	24
#define ID_flg25	25
#define ID_flg26	26
#define ID_flg27	27
#define ID_flg28	28
#define ID_flg29	29
#define ID_flg30	30
#define ID_flg31	31
#define ID_flg32	32
#define ID_flg33	33
#define ID_flg34	34
#define ID_flg35	35
#define ID_flg36	36
#define ID_flg37	37
#define ID_flg38	38
#define ID_flg39	39
#define ID_flg40	40
#define ID_flg41	41
#define ID_flg42	42
#define ID_flg43	43
#define ID_flg44	44
#define ID_flg45	45
#define ID_flg46	46
#define ID_flg47	47
#define ID_flg48	48
#define ID_flg49	49
#define ID_flg50	50
#define ID_flg51	51
#define ID_flg52	52
#define ID_flg53	53
#define ID_flg54	54
#define ID_flg55	55
#define ID_flg56	56
#define ID_flg57	57
#define ID_flg58	58
#define ID_flg59	59
#define ID_flg60	60
#define ID_flg61	61
#define ID_flg62	62
#define ID_flg63	63
#define ID_flg64	64
#define ID_flg65	65
#define ID_flg66	66
#define ID_flg67	67
#define ID_flg68	68
#define ID_flg69	69
#define ID_flg70	70
#define ID_flg71	71
#define ID_flg72	72
#define ID_flg73	73
#define ID_flg74	74
#define ID_flg75	75
#define ID_flg76	76
#define ID_flg77	77
#define ID_flg78	78
#define ID_flg79	79
#define ID_flg80	80
#define ID_flg81	81
#define ID_flg82	82
#define ID_flg83	83
#define ID_flg84	84
#define ID_flg85	85
#define ID_flg86	86
#define ID_flg87	87
#define ID_flg88	88
#define ID_flg89	89
#define ID_flg90	90
#define ID_flg91	91
#define ID_flg92	92
#define ID_flg93	93
#define ID_flg94	94
#define ID_flg95	95
#define ID_flg96	96
#define ID_flg97	97
#define ID_flg98	98
#define ID_flg99	99
#define ID_flg100	100
#define ID_flg101	101
#define ID_flg102	102
#define ID_flg103	103
#define ID_flg104	104
#define ID_flg105	105
#define ID_flg106	106
#define ID_flg107	107
#define ID_flg108	108
#define ID_flg109	109
#define ID_flg110	110
#define ID_flg111	111
#define ID_flg112	112
#define ID_flg113	113
#define ID_flg114	114
#define ID_flg115	115
#define ID_flg116	116
#define ID_flg117	117
#define ID_flg118	118
#define ID_flg119	119
#define ID_flg120	120
#define ID_flg121	121
#define ID_flg122	122
#define ID_flg123	123
#define ID_flg124	124
#define ID_flg125	125
#define ID_flg126	126
#define ID_flg127	127
#define ID_flg128	128
#define ID_flg129	129
#define ID_flg130	130
#define ID_flg131	131
#define ID_flg132	132
#define ID_flg133	133
#define ID_flg134	134
#define ID_flg135	135
#define ID_flg136	136
#define ID_flg137	137
#define ID_flg138	138
#define ID_flg139	139
#define ID_flg140	140
#define ID_flg141	141
#define ID_flg142	142
#define ID_flg143	143
#define ID_flg144	144
#define ID_flg145	145
#define ID_flg146	146
#define ID_flg147	147
#define ID_flg148	148
#define ID_flg149	149
#define ID_flg150	150
#define ID_flg151	151
#define ID_flg152	152
#define ID_flg153	153
#define ID_flg154	154
#define ID_flg155	155
#define ID_flg156	156
#define ID_flg157	157
#define ID_flg158	158
#define ID_flg159	159
#define ID_flg160	160
#define ID_flg161	161
#define ID_flg162	162
#define ID_flg163	163
#define ID_flg164	164
#define ID_flg165	165
#define ID_flg166	166
#define ID_flg167	167
#define ID_flg168	168
#define ID_flg169	169
#define ID_flg170	170
#define ID_flg171	171
#define ID_flg172	172
#define ID_flg173	173
#define ID_flg174	174
#define ID_flg175	175
#define ID_flg176	176
#define ID_flg177	177
#define ID_flg178	178
#define ID_flg179	179
#define ID_flg180	180
#define ID_flg181	181
#define ID_flg182	182
#define ID_flg183	183
#define ID_flg184	184
#define ID_flg185	185
#define ID_flg186	186
#define ID_flg187	187
#define ID_flg188	188
#define ID_flg189	189
#define ID_flg190	190
#define ID_flg191	191
#define ID_flg192	192
#define ID_flg193	193
#define ID_flg194	194
#define ID_flg195	195
#define ID_flg196	196
#define ID_flg197	197
#define ID_flg198	198
#define ID_flg199	199
#define ID_flg200	200
#define ID_flg201	201
#define ID_flg202	202
#define ID_flg203	203
#define ID_flg204	204
#define ID_flg205	205
#define ID_flg206	206
#define ID_flg207	207
#define ID_flg208	208
#define ID_flg209	209
#define ID_flg210	210
#define ID_flg211	211
#define ID_flg212	212
#define ID_flg213	213
#define ID_flg214	214
#define ID_flg215	215
#define ID_flg216	216
#define ID_flg217	217
#define ID_flg218	218
#define ID_flg219	219
#define ID_flg220	220
#define ID_flg221	221
#define ID_flg222	222
#define ID_flg223	223
#define ID_flg224	224
#define ID_flg225	225
#define ID_flg226	226
#define ID_flg227	227
#define ID_flg228	228
#define ID_flg229	229
#define ID_flg230	230
#define ID_flg231	231
#define ID_flg232	232
#define ID_flg233	233
#define ID_flg234	234
#define ID_flg235	235
#define ID_flg236	236
#define ID_flg237	237
#define ID_flg238	238
#define ID_flg239	239
#define ID_flg240	240
#define ID_flg241	241
#define ID_flg242	242
#define ID_flg243	243
#define ID_flg244	244
#define ID_flg245	245
#define ID_flg246	246
#define ID_flg247	247
#define ID_flg248	248
#define ID_flg249	249
#define ID_flg250	250
#define ID_flg251	251
#define ID_flg252	252
#define ID_flg253	253
#define ID_flg254	254
#define ID_flg255	255
/* _NUM_FLG equals ID_flg255, the last flag ID above, so the count covers every flag from 1 to 255. */
#define _NUM_FLG	255
/* Semaphore IDs restart at 1 and again run contiguously to 255. No function is declared further
   down for flags, semaphores, mailboxes, pools or queues. Only tasks, cyclic handlers, alarm
   handlers and interrupt handlers get entry functions. */
#define ID_sem1	1
#define ID_sem2	2
#define ID_sem3	3
#define ID_sem4	4
#define ID_sem5	5
#define ID_sem6	6
#define ID_sem7	7
#define ID_sem8	8
#define ID_sem9	9
#define ID_sem10	10
#define ID_sem11	11
#define ID_sem12	12
#define ID_sem13	13
#define ID_sem14	14
#define ID_sem15	15
#define ID_sem16	16
#define ID_sem17	17
#define ID_sem18	18
#define ID_sem19	19
#define ID_sem20	20
#define ID_sem21	21
#define ID_sem22	22
#define ID_sem23	23
#define ID_sem24	24
#define ID_sem25	25
#define ID_sem26	26
#define ID_sem27	27
#define ID_sem28	28
#define ID_sem29	29
#define ID_sem30	30
#define ID_sem31	31
#define ID_sem32	32
#define ID_sem33	33
#define ID_sem34	34
#define ID_sem35	35
#define ID_sem36	36
#define ID_sem37	37
#define ID_sem38	38
#define ID_sem39	39
#define ID_sem40	40
#define ID_sem41	41
#define ID_sem42	42
#define ID_sem43	43
#define ID_sem44	44
#define ID_sem45	45
#define ID_sem46	46
#define ID_sem47	47
#define ID_sem48	48
#define ID_sem49	49
#define ID_sem50	50
#define ID_sem51	51
#define ID_sem52	52
#define ID_sem53	53
#define ID_sem54	54
#define ID_sem55	55
#define ID_sem56	56
#define ID_sem57	57
#define ID_sem58	58
#define ID_sem59	59
#define ID_sem60	60
#define ID_sem61	61
#define ID_sem62	62
#define ID_sem63	63
#define ID_sem64	64
#define ID_sem65	65
#define ID_sem66	66
#define ID_sem67	67
#define ID_sem68	68
#define ID_sem69	69
#define ID_sem70	70
#define ID_sem71	71
#define ID_sem72	72
#define ID_sem73	73
#define ID_sem74	74
#define ID_sem75	75
#define ID_sem76	76
#define ID_sem77	77
#define ID_sem78	78
#define ID_sem79	79
#define ID_sem80	80
#define ID_sem81	81
#define ID_sem82	82
#define ID_sem83	83
#define ID_sem84	84
#define ID_sem85	85
#define ID_sem86	86
#define ID_sem87	87
#define ID_sem88	88
#define ID_sem89	89
#define ID_sem90	90
#define ID_sem91	91
#define ID_sem92	92
#define ID_sem93	93
#define ID_sem94	94
#define ID_sem95	95
#define ID_sem96	96
#define ID_sem97	97
#define ID_sem98	98
#define ID_sem99	99
#define ID_sem100	100
#define ID_sem101	101
#define ID_sem102	102
#define ID_sem103	103
#define ID_sem104	104
#define ID_sem105	105
#define ID_sem106	106
#define ID_sem107	107
#define ID_sem108	108
#define ID_sem109	109
#define ID_sem110	110
#define ID_sem111	111
#define ID_sem112	112
#define ID_sem113	113
#define ID_sem114	114
#define ID_sem115	115
#define ID_sem116	116
#define ID_sem117	117
#define ID_sem118	118
#define ID_sem119	119
#define ID_sem120	120
#define ID_sem121	121
#define ID_sem122	122
#define ID_sem123	123
#define ID_sem124	124
#define ID_sem125	125
#define ID_sem126	126
#define ID_sem127	127
#define ID_sem128	128
#define ID_sem129	129
#define ID_sem130	130
#define ID_sem131	131
#define ID_sem132	132
#define ID_sem133	133
#define ID_sem134	134
#define ID_sem135	135
#define ID_sem136	136
#define ID_sem137	137
#define ID_sem138	138
#define ID_sem139	139
#define ID_sem140	140
#define ID_sem141	141
#define ID_sem142	142
#define ID_sem143	143
#define ID_sem144	144
#define ID_sem145	145
#define ID_sem146	146
#define ID_sem147	147
#define ID_sem148	148
#define ID_sem149	149
#define ID_sem150	150
#define ID_sem151	151
#define ID_sem152	152
#define ID_sem153	153
#define ID_sem154	154
#define ID_sem155	155
#define ID_sem156	156
#define ID_sem157	157
#define ID_sem158	158
#define ID_sem159	159
#define ID_sem160	160
#define ID_sem161	161
#define ID_sem162	162
#define ID_sem163	163
#define ID_sem164	164
#define ID_sem165	165
#define ID_sem166	166
#define ID_sem167	167
#define ID_sem168	168
#define ID_sem169	169
#define ID_sem170	170
#define ID_sem171	171
#define ID_sem172	172
#define ID_sem173	173
#define ID_sem174	174
#define ID_sem175	175
#define ID_sem176	176
#define ID_sem177	177
#define ID_sem178	178
#define ID_sem179	179
#define ID_sem180	180
#define ID_sem181	181
#define ID_sem182	182
#define ID_sem183	183
#define ID_sem184	184
#define ID_sem185	185
#define ID_sem186	186
#define ID_sem187	187
#define ID_sem188	188
#define ID_sem189	189
#define ID_sem190	190
#define ID_sem191	191
#define ID_sem192	192
#define ID_sem193	193
#define ID_sem194	194
#define ID_sem195	195
#define ID_sem196	196
#define ID_sem197	197
#define ID_sem198	198
#define ID_sem199	199
#define ID_sem200	200
#define ID_sem201	201
#define ID_sem202	202
#define ID_sem203	203
#define ID_sem204	204
#define ID_sem205	205
#define ID_sem206	206
#define ID_sem207	207
#define ID_sem208	208
#define ID_sem209	209
#define ID_sem210	210
#define ID_sem211	211
#define ID_sem212	212
#define ID_sem213	213
#define ID_sem214	214
#define ID_sem215	215
#define ID_sem216	216
#define ID_sem217	217
#define ID_sem218	218
#define ID_sem219	219
#define ID_sem220	220
#define ID_sem221	221
#define ID_sem222	222
#define ID_sem223	223
#define ID_sem224	224
#define ID_sem225	225
#define ID_sem226	226
#define ID_sem227	227
#define ID_sem228	228
#define ID_sem229	229
#define ID_sem230	230
#define ID_sem231	231
#define ID_sem232	232
#define ID_sem233	233
#define ID_sem234	234
#define ID_sem235	235
#define ID_sem236	236
#define ID_sem237	237
#define ID_sem238	238
#define ID_sem239	239
#define ID_sem240	240
#define ID_sem241	241
#define ID_sem242	242
#define ID_sem243	243
#define ID_sem244	244
#define ID_sem245	245
#define ID_sem246	246
#define ID_sem247	247
#define ID_sem248	248
#define ID_sem249	249
#define ID_sem250	250
#define ID_sem251	251
#define ID_sem252	252
#define ID_sem253	253
#define ID_sem254	254
#define ID_sem255	255
/* _NUM_SEM repeats the last semaphore ID, 255. A semaphore added or removed above needs this count
   changed in step. */
#define _NUM_SEM	255
/* Mailbox IDs form their own run from 1 to 255. ID_mbx5 and ID_sem5 therefore expand to the same
   5, and nothing but the name keeps them apart. */
#define ID_mbx1	1
#define ID_mbx2	2
#define ID_mbx3	3
#define ID_mbx4	4
#define ID_mbx5	5
#define ID_mbx6	6
#define ID_mbx7	7
#define ID_mbx8	8
#define ID_mbx9	9
#define ID_mbx10	10
#define ID_mbx11	11
#define ID_mbx12	12
#define ID_mbx13	13
#define ID_mbx14	14
#define ID_mbx15	15
#define ID_mbx16	16
#define ID_mbx17	17
#define ID_mbx18	18
#define ID_mbx19	19
#define ID_mbx20	20
#define ID_mbx21	21
#define ID_mbx22	22
#define ID_mbx23	23
#define ID_mbx24	24
#define ID_mbx25	25
#define ID_mbx26	26
#define ID_mbx27	27
#define ID_mbx28	28
#define ID_mbx29	29
#define ID_mbx30	30
#define ID_mbx31	31
#define ID_mbx32	32
#define ID_mbx33	33
#define ID_mbx34	34
#define ID_mbx35	35
#define ID_mbx36	36
#define ID_mbx37	37
#define ID_mbx38	38
#define ID_mbx39	39
#define ID_mbx40	40
#define ID_mbx41	41
#define ID_mbx42	42
#define ID_mbx43	43
#define ID_mbx44	44
#define ID_mbx45	45
#define ID_mbx46	46
#define ID_mbx47	47
#define ID_mbx48	48
#define ID_mbx49	49
#define ID_mbx50	50
#define ID_mbx51	51
#define ID_mbx52	52
#define ID_mbx53	53
#define ID_mbx54	54
#define ID_mbx55	55
#define ID_mbx56	56
#define ID_mbx57	57
#define ID_mbx58	58
#define ID_mbx59	59
#define ID_mbx60	60
#define ID_mbx61	61
#define ID_mbx62	62
#define ID_mbx63	63
#define ID_mbx64	64
#define ID_mbx65	65
#define ID_mbx66	66
#define ID_mbx67	67
#define ID_mbx68	68
#define ID_mbx69	69
#define ID_mbx70	70
#define ID_mbx71	71
#define ID_mbx72	72
#define ID_mbx73	73
#define ID_mbx74	74
#define ID_mbx75	75
#define ID_mbx76	76
#define ID_mbx77	77
#define ID_mbx78	78
#define ID_mbx79	79
#define ID_mbx80	80
#define ID_mbx81	81
#define ID_mbx82	82
#define ID_mbx83	83
#define ID_mbx84	84
#define ID_mbx85	85
#define ID_mbx86	86
#define ID_mbx87	87
#define ID_mbx88	88
#define ID_mbx89	89
#define ID_mbx90	90
#define ID_mbx91	91
#define ID_mbx92	92
#define ID_mbx93	93
#define ID_mbx94	94
#define ID_mbx95	95
#define ID_mbx96	96
#define ID_mbx97	97
#define ID_mbx98	98
#define ID_mbx99	99
#define ID_mbx100	100
#define ID_mbx101	101
#define ID_mbx102	102
#define ID_mbx103	103
#define ID_mbx104	104
#define ID_mbx105	105
#define ID_mbx106	106
#define ID_mbx107	107
#define ID_mbx108	108
#define ID_mbx109	109
#define ID_mbx110	110
#define ID_mbx111	111
#define ID_mbx112	112
#define ID_mbx113	113
#define ID_mbx114	114
#define ID_mbx115	115
#define ID_mbx116	116
#define ID_mbx117	117
#define ID_mbx118	118
#define ID_mbx119	119
#define ID_mbx120	120
#define ID_mbx121	121
#define ID_mbx122	122
#define ID_mbx123	123
#define ID_mbx124	124
#define ID_mbx125	125
#define ID_mbx126	126
#define ID_mbx127	127
#define ID_mbx128	128
#define ID_mbx129	129
#define ID_mbx130	130
#define ID_mbx131	131
#define ID_mbx132	132
#define ID_mbx133	133
#define ID_mbx134	134
#define ID_mbx135	135
#define ID_mbx136	136
#define ID_mbx137	137
#define ID_mbx138	138
#define ID_mbx139	139
#define ID_mbx140	140
#define ID_mbx141	141
#define ID_mbx142	142
#define ID_mbx143	143
#define ID_mbx144	144
#define ID_mbx145	145
#define ID_mbx146	146
#define ID_mbx147	147
#define ID_mbx148	148
#define ID_mbx149	149
#define ID_mbx150	150
#define ID_mbx151	151
#define ID_mbx152	152
#define ID_mbx153	153
#define ID_mbx154	154
#define ID_mbx155	155
#define ID_mbx156	156
#define ID_mbx157	157
#define ID_mbx158	158
#define ID_mbx159	159
#define ID_mbx160	160
#define ID_mbx161	161
#define ID_mbx162	162
#define ID_mbx163	163
#define ID_mbx164	164
#define ID_mbx165	165
#define ID_mbx166	166
#define ID_mbx167	167
#define ID_mbx168	168
#define ID_mbx169	169
#define ID_mbx170	170
#define ID_mbx171	171
#define ID_mbx172	172
#define ID_mbx173	173
#define ID_mbx174	174
#define ID_mbx175	175
#define ID_mbx176	176
#define ID_mbx177	177
#define ID_mbx178	178
#define ID_mbx179	179
#define ID_mbx180	180
#define ID_mbx181	181
#define ID_mbx182	182
#define ID_mbx183	183
#define ID_mbx184	184
#define ID_mbx185	185
#define ID_mbx186	186
#define ID_mbx187	187
#define ID_mbx188	188
#define ID_mbx189	189
#define ID_mbx190	190
#define ID_mbx191	191
#define ID_mbx192	192
#define ID_mbx193	193
#define ID_mbx194	194
#define ID_mbx195	195
#define ID_mbx196	196
#define ID_mbx197	197
#define ID_mbx198	198
#define ID_mbx199	199
#define ID_mbx200	200
#define ID_mbx201	201
#define ID_mbx202	202
#define ID_mbx203	203
#define ID_mbx204	204
#define ID_mbx205	205
#define ID_mbx206	206
#define ID_mbx207	207
#define ID_mbx208	208
#define ID_mbx209	209
#define ID_mbx210	210
#define ID_mbx211	211
#define ID_mbx212	212
#define ID_mbx213	213
#define ID_mbx214	214
#define ID_mbx215	215
#define ID_mbx216	216
#define ID_mbx217	217
#define ID_mbx218	218
#define ID_mbx219	219
#define ID_mbx220	220
#define ID_mbx221	221
#define ID_mbx222	222
#define ID_mbx223	223
#define ID_mbx224	224
#define ID_mbx225	225
#define ID_mbx226	226
#define ID_mbx227	227
#define ID_mbx228	228
#define ID_mbx229	229
#define ID_mbx230	230
#define ID_mbx231	231
#define ID_mbx232	232
#define ID_mbx233	233
#define ID_mbx234	234
#define ID_mbx235	235
#define ID_mbx236	236
#define ID_mbx237	237
#define ID_mbx238	238
#define ID_mbx239	239
#define ID_mbx240	240
#define ID_mbx241	241
#define ID_mbx242	242
#define ID_mbx243	243
#define ID_mbx244	244
#define ID_mbx245	245
#define ID_mbx246	246
#define ID_mbx247	247
#define ID_mbx248	248
#define ID_mbx249	249
#define ID_mbx250	250
#define ID_mbx251	251
#define ID_mbx252	252
#define ID_mbx253	253
#define ID_mbx254	254
#define ID_mbx255	255
/* _NUM_MBX equals ID_mbx255, the highest mailbox ID, so the mailbox range is 1 through 255 with no
   gaps. */
#define _NUM_MBX	255
/* These pool names have no ID_ prefix, unlike every other object kind here, and no ID_mpf macro is
   defined. The preprocessor replaces any token spelled mpf1 through mpf255 in code that includes
   this header, even a local variable or struct member of that name. So such names cannot be reused
   for anything else in those files. */
#define mpf1	1
#define mpf2	2
#define mpf3	3
#define mpf4	4
#define mpf5	5
#define mpf6	6
#define mpf7	7
#define mpf8	8
#define mpf9	9
#define mpf10	10
#define mpf11	11
#define mpf12	12
#define mpf13	13
#define mpf14	14
#define mpf15	15
#define mpf16	16
#define mpf17	17
#define mpf18	18
#define mpf19	19
#define mpf20	20
#define mpf21	21
#define mpf22	22
#define mpf23	23
#define mpf24	24
#define mpf25	25
#define mpf26	26
#define mpf27	27
#define mpf28	28
#define mpf29	29
#define mpf30	30
#define mpf31	31
#define mpf32	32
#define mpf33	33
#define mpf34	34
#define mpf35	35
#define mpf36	36
#define mpf37	37
#define mpf38	38
#define mpf39	39
#define mpf40	40
#define mpf41	41
#define mpf42	42
#define mpf43	43
#define mpf44	44
#define mpf45	45
#define mpf46	46
#define mpf47	47
#define mpf48	48
#define mpf49	49
#define mpf50	50
#define mpf51	51
#define mpf52	52
#define mpf53	53
#define mpf54	54
#define mpf55	55
#define mpf56	56
#define mpf57	57
#define mpf58	58
#define mpf59	59
#define mpf60	60
#define mpf61	61
#define mpf62	62
#define mpf63	63
#define mpf64	64
#define mpf65	65
#define mpf66	66
#define mpf67	67
#define mpf68	68
#define mpf69	69
#define mpf70	70
#define mpf71	71
#define mpf72	72
#define mpf73	73
#define mpf74	74
#define mpf75	75
#define mpf76	76
#define mpf77	77
#define mpf78	78
#define mpf79	79
#define mpf80	80
#define mpf81	81
#define mpf82	82
#define mpf83	83
#define mpf84	84
#define mpf85	85
#define mpf86	86
#define mpf87	87
#define mpf88	88
#define mpf89	89
#define mpf90	90
#define mpf91	91
#define mpf92	92
#define mpf93	93
#define mpf94	94
#define mpf95	95
#define mpf96	96
#define mpf97	97
#define mpf98	98
#define mpf99	99
#define mpf100	100
#define mpf101	101
#define mpf102	102
#define mpf103	103
#define mpf104	104
#define mpf105	105
#define mpf106	106
#define mpf107	107
#define mpf108	108
#define mpf109	109
#define mpf110	110
#define mpf111	111
#define mpf112	112
#define mpf113	113
#define mpf114	114
#define mpf115	115
#define mpf116	116
#define mpf117	117
#define mpf118	118
#define mpf119	119
#define mpf120	120
#define mpf121	121
#define mpf122	122
#define mpf123	123
#define mpf124	124
#define mpf125	125
#define mpf126	126
#define mpf127	127
#define mpf128	128
#define mpf129	129
#define mpf130	130
#define mpf131	131
#define mpf132	132
#define mpf133	133
#define mpf134	134
#define mpf135	135
#define mpf136	136
#define mpf137	137
#define mpf138	138
#define mpf139	139
#define mpf140	140
#define mpf141	141
#define mpf142	142
#define mpf143	143
#define mpf144	144
#define mpf145	145
#define mpf146	146
#define mpf147	147
#define mpf148	148
#define mpf149	149
#define mpf150	150
#define mpf151	151
#define mpf152	152
#define mpf153	153
#define mpf154	154
#define mpf155	155
#define mpf156	156
#define mpf157	157
#define mpf158	158
#define mpf159	159
#define mpf160	160
#define mpf161	161
#define mpf162	162
#define mpf163	163
#define mpf164	164
#define mpf165	165
#define mpf166	166
#define mpf167	167
#define mpf168	168
#define mpf169	169
#define mpf170	170
#define mpf171	171
#define mpf172	172
#define mpf173	173
#define mpf174	174
#define mpf175	175
#define mpf176	176
#define mpf177	177
#define mpf178	178
#define mpf179	179
#define mpf180	180
#define mpf181	181
#define mpf182	182
#define mpf183	183
#define mpf184	184
#define mpf185	185
#define mpf186	186
#define mpf187	187
#define mpf188	188
#define mpf189	189
#define mpf190	190
#define mpf191	191
#define mpf192	192
#define mpf193	193
#define mpf194	194
#define mpf195	195
#define mpf196	196
#define mpf197	197
#define mpf198	198
#define mpf199	199
#define mpf200	200
#define mpf201	201
#define mpf202	202
#define mpf203	203
#define mpf204	204
#define mpf205	205
#define mpf206	206
#define mpf207	207
#define mpf208	208
#define mpf209	209
#define mpf210	210
#define mpf211	211
#define mpf212	212
#define mpf213	213
#define mpf214	214
#define mpf215	215
#define mpf216	216
#define mpf217	217
#define mpf218	218
#define mpf219	219
#define mpf220	220
#define mpf221	221
#define mpf222	222
#define mpf223	223
#define mpf224	224
#define mpf225	225
#define mpf226	226
#define mpf227	227
#define mpf228	228
#define mpf229	229
#define mpf230	230
#define mpf231	231
#define mpf232	232
#define mpf233	233
#define mpf234	234
#define mpf235	235
#define mpf236	236
#define mpf237	237
#define mpf238	238
#define mpf239	239
#define mpf240	240
#define mpf241	241
#define mpf242	242
#define mpf243	243
#define mpf244	244
#define mpf245	245
#define mpf246	246
#define mpf247	247
#define mpf248	248
#define mpf249	249
#define mpf250	250
#define mpf251	251
#define mpf252	252
#define mpf253	253
#define mpf254	254
#define mpf255	255
/* _NUM_MPF counts the 255 names mpf1 through mpf255 above, even though they are not spelled like
   the ID_ macros. */
#define _NUM_MPF	255
/* The mpl run, like mpf, has no ID_ prefix and uses the same numbers 1 to 255. So mpf7 and mpl7
   both expand to 7, and only the spelling says which pool kind is meant. */
#define mpl1	1
#define mpl2	2
#define mpl3	3
#define mpl4	4
#define mpl5	5
#define mpl6	6
#define mpl7	7
#define mpl8	8
#define mpl9	9
#define mpl10	10
#define mpl11	11
#define mpl12	12
#define mpl13	13
#define mpl14	14
#define mpl15	15
#define mpl16	16
#define mpl17	17
#define mpl18	18
#define mpl19	19
#define mpl20	20
#define mpl21	21
#define mpl22	22
#define mpl23	23
#define mpl24	24
#define mpl25	25
#define mpl26	26
#define mpl27	27
#define mpl28	28
#define mpl29	29
#define mpl30	30
#define mpl31	31
#define mpl32	32
#define mpl33	33
#define mpl34	34
#define mpl35	35
#define mpl36	36
#define mpl37	37
#define mpl38	38
#define mpl39	39
#define mpl40	40
#define mpl41	41
#define mpl42	42
#define mpl43	43
#define mpl44	44
#define mpl45	45
#define mpl46	46
#define mpl47	47
#define mpl48	48
#define mpl49	49
#define mpl50	50
#define mpl51	51
#define mpl52	52
#define mpl53	53
#define mpl54	54
#define mpl55	55
#define mpl56	56
#define mpl57	57
#define mpl58	58
#define mpl59	59
#define mpl60	60
#define mpl61	61
#define mpl62	62
#define mpl63	63
#define mpl64	64
#define mpl65	65
#define mpl66	66
#define mpl67	67
#define mpl68	68
#define mpl69	69
#define mpl70	70
#define mpl71	71
#define mpl72	72
#define mpl73	73
#define mpl74	74
#define mpl75	75
#define mpl76	76
#define mpl77	77
#define mpl78	78
#define mpl79	79
#define mpl80	80
#define mpl81	81
#define mpl82	82
#define mpl83	83
#define mpl84	84
#define mpl85	85
#define mpl86	86
#define mpl87	87
#define mpl88	88
#define mpl89	89
#define mpl90	90
#define mpl91	91
#define mpl92	92
#define mpl93	93
#define mpl94	94
#define mpl95	95
#define mpl96	96
#define mpl97	97
#define mpl98	98
#define mpl99	99
#define mpl100	100
#define mpl101	101
#define mpl102	102
#define mpl103	103
#define mpl104	104
#define mpl105	105
#define mpl106	106
#define mpl107	107
#define mpl108	108
#define mpl109	109
#define mpl110	110
#define mpl111	111
#define mpl112	112
#define mpl113	113
#define mpl114	114
#define mpl115	115
#define mpl116	116
#define mpl117	117
#define mpl118	118
#define mpl119	119
#define mpl120	120
#define mpl121	121
#define mpl122	122
#define mpl123	123
#define mpl124	124
#define mpl125	125
#define mpl126	126
#define mpl127	127
#define mpl128	128
#define mpl129	129
#define mpl130	130
#define mpl131	131
#define mpl132	132
#define mpl133	133
#define mpl134	134
#define mpl135	135
#define mpl136	136
#define mpl137	137
#define mpl138	138
#define mpl139	139
#define mpl140	140
#define mpl141	141
#define mpl142	142
#define mpl143	143
#define mpl144	144
#define mpl145	145
#define mpl146	146
#define mpl147	147
#define mpl148	148
#define mpl149	149
#define mpl150	150
#define mpl151	151
#define mpl152	152
#define mpl153	153
#define mpl154	154
#define mpl155	155
#define mpl156	156
#define mpl157	157
#define mpl158	158
#define mpl159	159
#define mpl160	160
#define mpl161	161
#define mpl162	162
#define mpl163	163
#define mpl164	164
#define mpl165	165
#define mpl166	166
#define mpl167	167
#define mpl168	168
#define mpl169	169
#define mpl170	170
#define mpl171	171
#define mpl172	172
#define mpl173	173
#define mpl174	174
#define mpl175	175
#define mpl176	176
#define mpl177	177
#define mpl178	178
#define mpl179	179
#define mpl180	180
#define mpl181	181
#define mpl182	182
#define mpl183	183
#define mpl184	184
#define mpl185	185
#define mpl186	186
#define mpl187	187
#define mpl188	188
#define mpl189	189
#define mpl190	190
#define mpl191	191
#define mpl192	192
#define mpl193	193
#define mpl194	194
#define mpl195	195
#define mpl196	196
#define mpl197	197
#define mpl198	198
#define mpl199	199
#define mpl200	200
#define mpl201	201
#define mpl202	202
#define mpl203	203
#define mpl204	204
#define mpl205	205
#define mpl206	206
#define mpl207	207
#define mpl208	208
#define mpl209	209
#define mpl210	210
#define mpl211	211
#define mpl212	212
#define mpl213	213
#define mpl214	214
#define mpl215	215
#define mpl216	216
#define mpl217	217
#define mpl218	218
#define mpl219	219
#define mpl220	220
#define mpl221	221
#define mpl222	222
#define mpl223	223
#define mpl224	224
#define mpl225	225
#define mpl226	226
#define mpl227	227
#define mpl228	228
#define mpl229	229
#define mpl230	230
#define mpl231	231
#define mpl232	232
#define mpl233	233
#define mpl234	234
#define mpl235	235
#define mpl236	236
#define mpl237	237
#define mpl238	238
#define mpl239	239
#define mpl240	240
#define mpl241	241
#define mpl242	242
#define mpl243	243
#define mpl244	244
#define mpl245	245
#define mpl246	246
#define mpl247	247
#define mpl248	248
#define mpl249	249
#define mpl250	250
#define mpl251	251
#define mpl252	252
#define mpl253	253
#define mpl254	254
#define mpl255	255
/* _NUM_MPL matches mpl255, the last name in the run, keeping the same count-equals-highest-ID
   layout as the other kinds. */
#define _NUM_MPL	255
/* Cyclic handler IDs run from 1 to 255. ID_cycN matches the function cycN declared further down
   only by its numeric suffix. Nothing in this file ties the number to the function, so renaming
   one side leaves the other unchanged. */
#define ID_cyc1	1
#define ID_cyc2	2
#define ID_cyc3	3
#define ID_cyc4	4
#define ID_cyc5	5
#define ID_cyc6	6
#define ID_cyc7	7
#define ID_cyc8	8
#define ID_cyc9	9
#define ID_cyc10	10
#define ID_cyc11	11
#define ID_cyc12	12
#define ID_cyc13	13
#define ID_cyc14	14
#define ID_cyc15	15
#define ID_cyc16	16
#define ID_cyc17	17
#define ID_cyc18	18
#define ID_cyc19	19
#define ID_cyc20	20
#define ID_cyc21	21
#define ID_cyc22	22
#define ID_cyc23	23
#define ID_cyc24	24
#define ID_cyc25	25
#define ID_cyc26	26
#define ID_cyc27	27
#define ID_cyc28	28
#define ID_cyc29	29
#define ID_cyc30	30
#define ID_cyc31	31
#define ID_cyc32	32
#define ID_cyc33	33
#define ID_cyc34	34
#define ID_cyc35	35
#define ID_cyc36	36
#define ID_cyc37	37
#define ID_cyc38	38
#define ID_cyc39	39
#define ID_cyc40	40
#define ID_cyc41	41
#define ID_cyc42	42
#define ID_cyc43	43
#define ID_cyc44	44
#define ID_cyc45	45
#define ID_cyc46	46
#define ID_cyc47	47
#define ID_cyc48	48
#define ID_cyc49	49
#define ID_cyc50	50
#define ID_cyc51	51
#define ID_cyc52	52
#define ID_cyc53	53
#define ID_cyc54	54
#define ID_cyc55	55
#define ID_cyc56	56
#define ID_cyc57	57
#define ID_cyc58	58
#define ID_cyc59	59
#define ID_cyc60	60
#define ID_cyc61	61
#define ID_cyc62	62
#define ID_cyc63	63
#define ID_cyc64	64
#define ID_cyc65	65
#define ID_cyc66	66
#define ID_cyc67	67
#define ID_cyc68	68
#define ID_cyc69	69
#define ID_cyc70	70
#define ID_cyc71	71
#define ID_cyc72	72
#define ID_cyc73	73
#define ID_cyc74	74
#define ID_cyc75	75
#define ID_cyc76	76
#define ID_cyc77	77
#define ID_cyc78	78
#define ID_cyc79	79
#define ID_cyc80	80
#define ID_cyc81	81
#define ID_cyc82	82
#define ID_cyc83	83
#define ID_cyc84	84
#define ID_cyc85	85
#define ID_cyc86	86
#define ID_cyc87	87
#define ID_cyc88	88
#define ID_cyc89	89
#define ID_cyc90	90
#define ID_cyc91	91
#define ID_cyc92	92
#define ID_cyc93	93
#define ID_cyc94	94
#define ID_cyc95	95
#define ID_cyc96	96
#define ID_cyc97	97
#define ID_cyc98	98
#define ID_cyc99	99
#define ID_cyc100	100
#define ID_cyc101	101
#define ID_cyc102	102
#define ID_cyc103	103
#define ID_cyc104	104
#define ID_cyc105	105
#define ID_cyc106	106
#define ID_cyc107	107
#define ID_cyc108	108
#define ID_cyc109	109
#define ID_cyc110	110
#define ID_cyc111	111
#define ID_cyc112	112
#define ID_cyc113	113
#define ID_cyc114	114
#define ID_cyc115	115
#define ID_cyc116	116
#define ID_cyc117	117
#define ID_cyc118	118
#define ID_cyc119	119
#define ID_cyc120	120
#define ID_cyc121	121
#define ID_cyc122	122
#define ID_cyc123	123
#define ID_cyc124	124
#define ID_cyc125	125
#define ID_cyc126	126
#define ID_cyc127	127
#define ID_cyc128	128
#define ID_cyc129	129
#define ID_cyc130	130
#define ID_cyc131	131
#define ID_cyc132	132
#define ID_cyc133	133
#define ID_cyc134	134
#define ID_cyc135	135
#define ID_cyc136	136
#define ID_cyc137	137
#define ID_cyc138	138
#define ID_cyc139	139
#define ID_cyc140	140
#define ID_cyc141	141
#define ID_cyc142	142
#define ID_cyc143	143
#define ID_cyc144	144
#define ID_cyc145	145
#define ID_cyc146	146
#define ID_cyc147	147
#define ID_cyc148	148
#define ID_cyc149	149
#define ID_cyc150	150
#define ID_cyc151	151
#define ID_cyc152	152
#define ID_cyc153	153
#define ID_cyc154	154
#define ID_cyc155	155
#define ID_cyc156	156
#define ID_cyc157	157
#define ID_cyc158	158
#define ID_cyc159	159
#define ID_cyc160	160
#define ID_cyc161	161
#define ID_cyc162	162
#define ID_cyc163	163
#define ID_cyc164	164
#define ID_cyc165	165
#define ID_cyc166	166
#define ID_cyc167	167
#define ID_cyc168	168
#define ID_cyc169	169
#define ID_cyc170	170
#define ID_cyc171	171
#define ID_cyc172	172
#define ID_cyc173	173
#define ID_cyc174	174
#define ID_cyc175	175
#define ID_cyc176	176
#define ID_cyc177	177
#define ID_cyc178	178
#define ID_cyc179	179
#define ID_cyc180	180
#define ID_cyc181	181
#define ID_cyc182	182
#define ID_cyc183	183
#define ID_cyc184	184
#define ID_cyc185	185
#define ID_cyc186	186
#define ID_cyc187	187
#define ID_cyc188	188
#define ID_cyc189	189
#define ID_cyc190	190
#define ID_cyc191	191
#define ID_cyc192	192
#define ID_cyc193	193
#define ID_cyc194	194
#define ID_cyc195	195
#define ID_cyc196	196
#define ID_cyc197	197
#define ID_cyc198	198
#define ID_cyc199	199
#define ID_cyc200	200
#define ID_cyc201	201
#define ID_cyc202	202
#define ID_cyc203	203
#define ID_cyc204	204
#define ID_cyc205	205
#define ID_cyc206	206
#define ID_cyc207	207
#define ID_cyc208	208
#define ID_cyc209	209
#define ID_cyc210	210
#define ID_cyc211	211
#define ID_cyc212	212
#define ID_cyc213	213
#define ID_cyc214	214
#define ID_cyc215	215
#define ID_cyc216	216
#define ID_cyc217	217
#define ID_cyc218	218
#define ID_cyc219	219
#define ID_cyc220	220
#define ID_cyc221	221
#define ID_cyc222	222
#define ID_cyc223	223
#define ID_cyc224	224
#define ID_cyc225	225
#define ID_cyc226	226
#define ID_cyc227	227
#define ID_cyc228	228
#define ID_cyc229	229
#define ID_cyc230	230
#define ID_cyc231	231
#define ID_cyc232	232
#define ID_cyc233	233
#define ID_cyc234	234
#define ID_cyc235	235
#define ID_cyc236	236
#define ID_cyc237	237
#define ID_cyc238	238
#define ID_cyc239	239
#define ID_cyc240	240
#define ID_cyc241	241
#define ID_cyc242	242
#define ID_cyc243	243
#define ID_cyc244	244
#define ID_cyc245	245
#define ID_cyc246	246
#define ID_cyc247	247
#define ID_cyc248	248
#define ID_cyc249	249
#define ID_cyc250	250
#define ID_cyc251	251
#define ID_cyc252	252
#define ID_cyc253	253
#define ID_cyc254	254
#define ID_cyc255	255
/* _NUM_CYH is 255, and exactly 255 cyclic handler functions are declared below, cyc1 through
   cyc255, one for each ID. */
#define _NUM_CYH	255
/* Alarm handler IDs run from 1 to 255. Each ID_almN pairs by suffix with a function almN declared
   after the cyclic handlers, again by name only. */
#define ID_alm1	1
#define ID_alm2	2
#define ID_alm3	3
#define ID_alm4	4
#define ID_alm5	5
#define ID_alm6	6
#define ID_alm7	7
#define ID_alm8	8
#define ID_alm9	9
#define ID_alm10	10
#define ID_alm11	11
#define ID_alm12	12
#define ID_alm13	13
#define ID_alm14	14
#define ID_alm15	15
#define ID_alm16	16
#define ID_alm17	17
#define ID_alm18	18
#define ID_alm19	19
#define ID_alm20	20
#define ID_alm21	21
#define ID_alm22	22
#define ID_alm23	23
#define ID_alm24	24
#define ID_alm25	25
#define ID_alm26	26
#define ID_alm27	27
#define ID_alm28	28
#define ID_alm29	29
#define ID_alm30	30
#define ID_alm31	31
#define ID_alm32	32
#define ID_alm33	33
#define ID_alm34	34
#define ID_alm35	35
#define ID_alm36	36
#define ID_alm37	37
#define ID_alm38	38
#define ID_alm39	39
#define ID_alm40	40
#define ID_alm41	41
#define ID_alm42	42
#define ID_alm43	43
#define ID_alm44	44
#define ID_alm45	45
#define ID_alm46	46
#define ID_alm47	47
#define ID_alm48	48
#define ID_alm49	49
#define ID_alm50	50
#define ID_alm51	51
#define ID_alm52	52
#define ID_alm53	53
#define ID_alm54	54
#define ID_alm55	55
#define ID_alm56	56
#define ID_alm57	57
#define ID_alm58	58
#define ID_alm59	59
#define ID_alm60	60
#define ID_alm61	61
#define ID_alm62	62
#define ID_alm63	63
#define ID_alm64	64
#define ID_alm65	65
#define ID_alm66	66
#define ID_alm67	67
#define ID_alm68	68
#define ID_alm69	69
#define ID_alm70	70
#define ID_alm71	71
#define ID_alm72	72
#define ID_alm73	73
#define ID_alm74	74
#define ID_alm75	75
#define ID_alm76	76
#define ID_alm77	77
#define ID_alm78	78
#define ID_alm79	79
#define ID_alm80	80
#define ID_alm81	81
#define ID_alm82	82
#define ID_alm83	83
#define ID_alm84	84
#define ID_alm85	85
#define ID_alm86	86
#define ID_alm87	87
#define ID_alm88	88
#define ID_alm89	89
#define ID_alm90	90
#define ID_alm91	91
#define ID_alm92	92
#define ID_alm93	93
#define ID_alm94	94
#define ID_alm95	95
#define ID_alm96	96
#define ID_alm97	97
#define ID_alm98	98
#define ID_alm99	99
#define ID_alm100	100
#define ID_alm101	101
#define ID_alm102	102
#define ID_alm103	103
#define ID_alm104	104
#define ID_alm105	105
#define ID_alm106	106
#define ID_alm107	107
#define ID_alm108	108
#define ID_alm109	109
#define ID_alm110	110
#define ID_alm111	111
#define ID_alm112	112
#define ID_alm113	113
#define ID_alm114	114
#define ID_alm115	115
#define ID_alm116	116
#define ID_alm117	117
#define ID_alm118	118
#define ID_alm119	119
#define ID_alm120	120
#define ID_alm121	121
#define ID_alm122	122
#define ID_alm123	123
#define ID_alm124	124
#define ID_alm125	125
#define ID_alm126	126
#define ID_alm127	127
#define ID_alm128	128
#define ID_alm129	129
#define ID_alm130	130
#define ID_alm131	131
#define ID_alm132	132
#define ID_alm133	133
#define ID_alm134	134
#define ID_alm135	135
#define ID_alm136	136
#define ID_alm137	137
#define ID_alm138	138
#define ID_alm139	139
#define ID_alm140	140
#define ID_alm141	141
#define ID_alm142	142
#define ID_alm143	143
#define ID_alm144	144
#define ID_alm145	145
#define ID_alm146	146
#define ID_alm147	147
#define ID_alm148	148
#define ID_alm149	149
#define ID_alm150	150
#define ID_alm151	151
#define ID_alm152	152
#define ID_alm153	153
#define ID_alm154	154
#define ID_alm155	155
#define ID_alm156	156
#define ID_alm157	157
#define ID_alm158	158
#define ID_alm159	159
#define ID_alm160	160
#define ID_alm161	161
#define ID_alm162	162
#define ID_alm163	163
#define ID_alm164	164
#define ID_alm165	165
#define ID_alm166	166
#define ID_alm167	167
#define ID_alm168	168
#define ID_alm169	169
#define ID_alm170	170
#define ID_alm171	171
#define ID_alm172	172
#define ID_alm173	173
#define ID_alm174	174
#define ID_alm175	175
#define ID_alm176	176
#define ID_alm177	177
#define ID_alm178	178
#define ID_alm179	179
#define ID_alm180	180
#define ID_alm181	181
#define ID_alm182	182
#define ID_alm183	183
#define ID_alm184	184
#define ID_alm185	185
#define ID_alm186	186
#define ID_alm187	187
#define ID_alm188	188
#define ID_alm189	189
#define ID_alm190	190
#define ID_alm191	191
#define ID_alm192	192
#define ID_alm193	193
#define ID_alm194	194
#define ID_alm195	195
#define ID_alm196	196
#define ID_alm197	197
#define ID_alm198	198
#define ID_alm199	199
#define ID_alm200	200
#define ID_alm201	201
#define ID_alm202	202
#define ID_alm203	203
#define ID_alm204	204
#define ID_alm205	205
#define ID_alm206	206
#define ID_alm207	207
#define ID_alm208	208
#define ID_alm209	209
#define ID_alm210	210
#define ID_alm211	211
#define ID_alm212	212
#define ID_alm213	213
#define ID_alm214	214
#define ID_alm215	215
#define ID_alm216	216
#define ID_alm217	217
#define ID_alm218	218
#define ID_alm219	219
#define ID_alm220	220
#define ID_alm221	221
#define ID_alm222	222
#define ID_alm223	223
#define ID_alm224	224
#define ID_alm225	225
#define ID_alm226	226
#define ID_alm227	227
#define ID_alm228	228
#define ID_alm229	229
#define ID_alm230	230
#define ID_alm231	231
#define ID_alm232	232
#define ID_alm233	233
#define ID_alm234	234
#define ID_alm235	235
#define ID_alm236	236
#define ID_alm237	237
#define ID_alm238	238
#define ID_alm239	239
#define ID_alm240	240
#define ID_alm241	241
#define ID_alm242	242
#define ID_alm243	243
#define ID_alm244	244
#define ID_alm245	245
#define ID_alm246	246
#define ID_alm247	247
#define ID_alm248	248
#define ID_alm249	249
#define ID_alm250	250
#define ID_alm251	251
#define ID_alm252	252
#define ID_alm253	253
#define ID_alm254	254
#define ID_alm255	255
/* _NUM_ALH equals ID_alm255, and the alarm function list further down also ends at alm255, so the
   count, the IDs and the declarations all stop at 255. */
#define _NUM_ALH	255
/* Data queue IDs run from 1 to 255 in their own range. No function is declared for them. */
#define ID_dtq1	1
#define ID_dtq2	2
#define ID_dtq3	3
#define ID_dtq4	4
#define ID_dtq5	5
#define ID_dtq6	6
#define ID_dtq7	7
#define ID_dtq8	8
#define ID_dtq9	9
#define ID_dtq10	10
#define ID_dtq11	11
#define ID_dtq12	12
#define ID_dtq13	13
#define ID_dtq14	14
#define ID_dtq15	15
#define ID_dtq16	16
#define ID_dtq17	17
#define ID_dtq18	18
#define ID_dtq19	19
#define ID_dtq20	20
#define ID_dtq21	21
#define ID_dtq22	22
#define ID_dtq23	23
#define ID_dtq24	24
#define ID_dtq25	25
#define ID_dtq26	26
#define ID_dtq27	27
#define ID_dtq28	28
#define ID_dtq29	29
#define ID_dtq30	30
#define ID_dtq31	31
#define ID_dtq32	32
#define ID_dtq33	33
#define ID_dtq34	34
#define ID_dtq35	35
#define ID_dtq36	36
#define ID_dtq37	37
#define ID_dtq38	38
#define ID_dtq39	39
#define ID_dtq40	40
#define ID_dtq41	41
#define ID_dtq42	42
#define ID_dtq43	43
#define ID_dtq44	44
#define ID_dtq45	45
#define ID_dtq46	46
#define ID_dtq47	47
#define ID_dtq48	48
#define ID_dtq49	49
#define ID_dtq50	50
#define ID_dtq51	51
#define ID_dtq52	52
#define ID_dtq53	53
#define ID_dtq54	54
#define ID_dtq55	55
#define ID_dtq56	56
#define ID_dtq57	57
#define ID_dtq58	58
#define ID_dtq59	59
#define ID_dtq60	60
#define ID_dtq61	61
#define ID_dtq62	62
#define ID_dtq63	63
#define ID_dtq64	64
#define ID_dtq65	65
#define ID_dtq66	66
#define ID_dtq67	67
#define ID_dtq68	68
#define ID_dtq69	69
#define ID_dtq70	70
#define ID_dtq71	71
#define ID_dtq72	72
#define ID_dtq73	73
#define ID_dtq74	74
#define ID_dtq75	75
#define ID_dtq76	76
#define ID_dtq77	77
#define ID_dtq78	78
#define ID_dtq79	79
#define ID_dtq80	80
#define ID_dtq81	81
#define ID_dtq82	82
#define ID_dtq83	83
#define ID_dtq84	84
#define ID_dtq85	85
#define ID_dtq86	86
#define ID_dtq87	87
#define ID_dtq88	88
#define ID_dtq89	89
#define ID_dtq90	90
#define ID_dtq91	91
#define ID_dtq92	92
#define ID_dtq93	93
#define ID_dtq94	94
#define ID_dtq95	95
#define ID_dtq96	96
#define ID_dtq97	97
#define ID_dtq98	98
#define ID_dtq99	99
#define ID_dtq100	100
#define ID_dtq101	101
#define ID_dtq102	102
#define ID_dtq103	103
#define ID_dtq104	104
#define ID_dtq105	105
#define ID_dtq106	106
#define ID_dtq107	107
#define ID_dtq108	108
#define ID_dtq109	109
#define ID_dtq110	110
#define ID_dtq111	111
#define ID_dtq112	112
#define ID_dtq113	113
#define ID_dtq114	114
#define ID_dtq115	115
#define ID_dtq116	116
#define ID_dtq117	117
#define ID_dtq118	118
#define ID_dtq119	119
#define ID_dtq120	120
#define ID_dtq121	121
#define ID_dtq122	122
#define ID_dtq123	123
#define ID_dtq124	124
#define ID_dtq125	125
#define ID_dtq126	126
#define ID_dtq127	127
#define ID_dtq128	128
#define ID_dtq129	129
#define ID_dtq130	130
#define ID_dtq131	131
#define ID_dtq132	132
#define ID_dtq133	133
#define ID_dtq134	134
#define ID_dtq135	135
#define ID_dtq136	136
#define ID_dtq137	137
#define ID_dtq138	138
#define ID_dtq139	139
#define ID_dtq140	140
#define ID_dtq141	141
#define ID_dtq142	142
#define ID_dtq143	143
#define ID_dtq144	144
#define ID_dtq145	145
#define ID_dtq146	146
#define ID_dtq147	147
#define ID_dtq148	148
#define ID_dtq149	149
#define ID_dtq150	150
#define ID_dtq151	151
#define ID_dtq152	152
#define ID_dtq153	153
#define ID_dtq154	154
#define ID_dtq155	155
#define ID_dtq156	156
#define ID_dtq157	157
#define ID_dtq158	158
#define ID_dtq159	159
#define ID_dtq160	160
#define ID_dtq161	161
#define ID_dtq162	162
#define ID_dtq163	163
#define ID_dtq164	164
#define ID_dtq165	165
#define ID_dtq166	166
#define ID_dtq167	167
#define ID_dtq168	168
#define ID_dtq169	169
#define ID_dtq170	170
#define ID_dtq171	171
#define ID_dtq172	172
#define ID_dtq173	173
#define ID_dtq174	174
#define ID_dtq175	175
#define ID_dtq176	176
#define ID_dtq177	177
#define ID_dtq178	178
#define ID_dtq179	179
#define ID_dtq180	180
#define ID_dtq181	181
#define ID_dtq182	182
#define ID_dtq183	183
#define ID_dtq184	184
#define ID_dtq185	185
#define ID_dtq186	186
#define ID_dtq187	187
#define ID_dtq188	188
#define ID_dtq189	189
#define ID_dtq190	190
#define ID_dtq191	191
#define ID_dtq192	192
#define ID_dtq193	193
#define ID_dtq194	194
#define ID_dtq195	195
#define ID_dtq196	196
#define ID_dtq197	197
#define ID_dtq198	198
#define ID_dtq199	199
#define ID_dtq200	200
#define ID_dtq201	201
#define ID_dtq202	202
#define ID_dtq203	203
#define ID_dtq204	204
#define ID_dtq205	205
#define ID_dtq206	206
#define ID_dtq207	207
#define ID_dtq208	208
#define ID_dtq209	209
#define ID_dtq210	210
#define ID_dtq211	211
#define ID_dtq212	212
#define ID_dtq213	213
#define ID_dtq214	214
#define ID_dtq215	215
#define ID_dtq216	216
#define ID_dtq217	217
#define ID_dtq218	218
#define ID_dtq219	219
#define ID_dtq220	220
#define ID_dtq221	221
#define ID_dtq222	222
#define ID_dtq223	223
#define ID_dtq224	224
#define ID_dtq225	225
#define ID_dtq226	226
#define ID_dtq227	227
#define ID_dtq228	228
#define ID_dtq229	229
#define ID_dtq230	230
#define ID_dtq231	231
#define ID_dtq232	232
#define ID_dtq233	233
#define ID_dtq234	234
#define ID_dtq235	235
#define ID_dtq236	236
#define ID_dtq237	237
#define ID_dtq238	238
#define ID_dtq239	239
#define ID_dtq240	240
#define ID_dtq241	241
#define ID_dtq242	242
#define ID_dtq243	243
#define ID_dtq244	244
#define ID_dtq245	245
#define ID_dtq246	246
#define ID_dtq247	247
#define ID_dtq248	248
#define ID_dtq249	249
#define ID_dtq250	250
#define ID_dtq251	251
#define ID_dtq252	252
#define ID_dtq253	253
#define ID_dtq254	254
#define ID_dtq255	255
/* _NUM_DTQ closes the data queue run at its highest ID, 255. */
#define _NUM_DTQ	255
/* The vdtq run is numbered separately from the dtq run above, even though both cover 1 to 255.
   ID_vdtq3 and ID_dtq3 are both 3, so only the macro name says which queue kind is meant. */
#define ID_vdtq1	1
#define ID_vdtq2	2
#define ID_vdtq3	3
#define ID_vdtq4	4
#define ID_vdtq5	5
#define ID_vdtq6	6
#define ID_vdtq7	7
#define ID_vdtq8	8
#define ID_vdtq9	9
#define ID_vdtq10	10
#define ID_vdtq11	11
#define ID_vdtq12	12
#define ID_vdtq13	13
#define ID_vdtq14	14
#define ID_vdtq15	15
#define ID_vdtq16	16
#define ID_vdtq17	17
#define ID_vdtq18	18
#define ID_vdtq19	19
#define ID_vdtq20	20
#define ID_vdtq21	21
#define ID_vdtq22	22
#define ID_vdtq23	23
#define ID_vdtq24	24
#define ID_vdtq25	25
#define ID_vdtq26	26
#define ID_vdtq27	27
#define ID_vdtq28	28
#define ID_vdtq29	29
#define ID_vdtq30	30
#define ID_vdtq31	31
#define ID_vdtq32	32
#define ID_vdtq33	33
#define ID_vdtq34	34
#define ID_vdtq35	35
#define ID_vdtq36	36
#define ID_vdtq37	37
#define ID_vdtq38	38
#define ID_vdtq39	39
#define ID_vdtq40	40
#define ID_vdtq41	41
#define ID_vdtq42	42
#define ID_vdtq43	43
#define ID_vdtq44	44
#define ID_vdtq45	45
#define ID_vdtq46	46
#define ID_vdtq47	47
#define ID_vdtq48	48
#define ID_vdtq49	49
#define ID_vdtq50	50
#define ID_vdtq51	51
#define ID_vdtq52	52
#define ID_vdtq53	53
#define ID_vdtq54	54
#define ID_vdtq55	55
#define ID_vdtq56	56
#define ID_vdtq57	57
#define ID_vdtq58	58
#define ID_vdtq59	59
#define ID_vdtq60	60
#define ID_vdtq61	61
#define ID_vdtq62	62
#define ID_vdtq63	63
#define ID_vdtq64	64
#define ID_vdtq65	65
#define ID_vdtq66	66
#define ID_vdtq67	67
#define ID_vdtq68	68
#define ID_vdtq69	69
#define ID_vdtq70	70
#define ID_vdtq71	71
#define ID_vdtq72	72
#define ID_vdtq73	73
#define ID_vdtq74	74
#define ID_vdtq75	75
#define ID_vdtq76	76
#define ID_vdtq77	77
#define ID_vdtq78	78
#define ID_vdtq79	79
#define ID_vdtq80	80
#define ID_vdtq81	81
#define ID_vdtq82	82
#define ID_vdtq83	83
#define ID_vdtq84	84
#define ID_vdtq85	85
#define ID_vdtq86	86
#define ID_vdtq87	87
#define ID_vdtq88	88
#define ID_vdtq89	89
#define ID_vdtq90	90
#define ID_vdtq91	91
#define ID_vdtq92	92
#define ID_vdtq93	93
#define ID_vdtq94	94
#define ID_vdtq95	95
#define ID_vdtq96	96
#define ID_vdtq97	97
#define ID_vdtq98	98
#define ID_vdtq99	99
#define ID_vdtq100	100
#define ID_vdtq101	101
#define ID_vdtq102	102
#define ID_vdtq103	103
#define ID_vdtq104	104
#define ID_vdtq105	105
#define ID_vdtq106	106
#define ID_vdtq107	107
#define ID_vdtq108	108
#define ID_vdtq109	109
#define ID_vdtq110	110
#define ID_vdtq111	111
#define ID_vdtq112	112
#define ID_vdtq113	113
#define ID_vdtq114	114
#define ID_vdtq115	115
#define ID_vdtq116	116
#define ID_vdtq117	117
#define ID_vdtq118	118
#define ID_vdtq119	119
#define ID_vdtq120	120
#define ID_vdtq121	121
#define ID_vdtq122	122
#define ID_vdtq123	123
#define ID_vdtq124	124
#define ID_vdtq125	125
#define ID_vdtq126	126
#define ID_vdtq127	127
#define ID_vdtq128	128
#define ID_vdtq129	129
#define ID_vdtq130	130
#define ID_vdtq131	131
#define ID_vdtq132	132
#define ID_vdtq133	133
#define ID_vdtq134	134
#define ID_vdtq135	135
#define ID_vdtq136	136
#define ID_vdtq137	137
#define ID_vdtq138	138
#define ID_vdtq139	139
#define ID_vdtq140	140
#define ID_vdtq141	141
#define ID_vdtq142	142
#define ID_vdtq143	143
#define ID_vdtq144	144
#define ID_vdtq145	145
#define ID_vdtq146	146
#define ID_vdtq147	147
#define ID_vdtq148	148
#define ID_vdtq149	149
#define ID_vdtq150	150
#define ID_vdtq151	151
#define ID_vdtq152	152
#define ID_vdtq153	153
#define ID_vdtq154	154
#define ID_vdtq155	155
#define ID_vdtq156	156
#define ID_vdtq157	157
#define ID_vdtq158	158
#define ID_vdtq159	159
#define ID_vdtq160	160
#define ID_vdtq161	161
#define ID_vdtq162	162
#define ID_vdtq163	163
#define ID_vdtq164	164
#define ID_vdtq165	165
#define ID_vdtq166	166
#define ID_vdtq167	167
#define ID_vdtq168	168
#define ID_vdtq169	169
#define ID_vdtq170	170
#define ID_vdtq171	171
#define ID_vdtq172	172
#define ID_vdtq173	173
#define ID_vdtq174	174
#define ID_vdtq175	175
#define ID_vdtq176	176
#define ID_vdtq177	177
#define ID_vdtq178	178
#define ID_vdtq179	179
#define ID_vdtq180	180
#define ID_vdtq181	181
#define ID_vdtq182	182
#define ID_vdtq183	183
#define ID_vdtq184	184
#define ID_vdtq185	185
#define ID_vdtq186	186
#define ID_vdtq187	187
#define ID_vdtq188	188
#define ID_vdtq189	189
#define ID_vdtq190	190
#define ID_vdtq191	191
#define ID_vdtq192	192
#define ID_vdtq193	193
#define ID_vdtq194	194
#define ID_vdtq195	195
#define ID_vdtq196	196
#define ID_vdtq197	197
#define ID_vdtq198	198
#define ID_vdtq199	199
#define ID_vdtq200	200
#define ID_vdtq201	201
#define ID_vdtq202	202
#define ID_vdtq203	203
#define ID_vdtq204	204
#define ID_vdtq205	205
#define ID_vdtq206	206
#define ID_vdtq207	207
#define ID_vdtq208	208
#define ID_vdtq209	209
#define ID_vdtq210	210
#define ID_vdtq211	211
#define ID_vdtq212	212
#define ID_vdtq213	213
#define ID_vdtq214	214
#define ID_vdtq215	215
#define ID_vdtq216	216
#define ID_vdtq217	217
#define ID_vdtq218	218
#define ID_vdtq219	219
#define ID_vdtq220	220
#define ID_vdtq221	221
#define ID_vdtq222	222
#define ID_vdtq223	223
#define ID_vdtq224	224
#define ID_vdtq225	225
#define ID_vdtq226	226
#define ID_vdtq227	227
#define ID_vdtq228	228
#define ID_vdtq229	229
#define ID_vdtq230	230
#define ID_vdtq231	231
#define ID_vdtq232	232
#define ID_vdtq233	233
#define ID_vdtq234	234
#define ID_vdtq235	235
#define ID_vdtq236	236
#define ID_vdtq237	237
#define ID_vdtq238	238
#define ID_vdtq239	239
#define ID_vdtq240	240
#define ID_vdtq241	241
#define ID_vdtq242	242
#define ID_vdtq243	243
#define ID_vdtq244	244
#define ID_vdtq245	245
#define ID_vdtq246	246
#define ID_vdtq247	247
#define ID_vdtq248	248
#define ID_vdtq249	249
#define ID_vdtq250	250
#define ID_vdtq251	251
#define ID_vdtq252	252
#define ID_vdtq253	253
#define ID_vdtq254	254
#define ID_vdtq255	255
/* _NUM_VDTQ repeats ID_vdtq255, the last ID of the run above. */
#define _NUM_VDTQ	255
/* _NUM_PRI is not closing an ID run: no ID macros precede it. It is set to 16 here and to 8 in the
   smaller configuration, so code compiled against the two headers sees different values. */
#define _NUM_PRI	16
#pragma TASK /V4	task1
void task1( VP_INT );
#pragma TASK /V4	task2
void task2( VP_INT );
#pragma TASK /V4	task3
void task3( VP_INT );
#pragma TASK /V4	task4
void task4( VP_INT );
#pragma TASK /V4	task5
void task5( VP_INT );
#pragma TASK /V4	task6
void task6( VP_INT );
#pragma TASK /V4	task7
void task7( VP_INT );
#pragma TASK /V4	task8
void task8( VP_INT );
#pragma TASK /V4	task9
void task9( VP_INT );
#pragma TASK /V4	task10
void task10( VP_INT );
#pragma TASK /V4	task11
void task11( VP_INT );
#pragma TASK /V4	task12
void task12( VP_INT );
#pragma TASK /V4	task13
void task13( VP_INT );
#pragma TASK /V4	task14
void task14( VP_INT );
#pragma TASK /V4	task15
void task15( VP_INT );
#pragma TASK /V4	task16
void task16( VP_INT );
#pragma TASK /V4	task17
void task17( VP_INT );
#pragma TASK /V4	task18
void task18( VP_INT );
#pragma TASK /V4	task19
void task19( VP_INT );
#pragma TASK /V4	task20
void task20( VP_INT );
#pragma TASK /V4	task21
void task21( VP_INT );
#pragma TASK /V4	task22
void task22( VP_INT );
#pragma TASK /V4	task23
void task23( VP_INT );
#pragma TASK /V4	task24
void task24( VP_INT );
#pragma TASK /V4	task25
void task25( VP_INT );
#pragma TASK /V4	task26
void task26( VP_INT );
#pragma TASK /V4	task27
void task27( VP_INT );
#pragma TASK /V4	task28
void task28( VP_INT );
#pragma TASK /V4	task29
void task29( VP_INT );
#pragma TASK /V4	task30
void task30( VP_INT );
#pragma TASK /V4	task31
void task31( VP_INT );
#pragma TASK /V4	task32
void task32( VP_INT );
#pragma TASK /V4	task33
void task33( VP_INT );
#pragma TASK /V4	task34
void task34( VP_INT );
#pragma TASK /V4	task35
void task35( VP_INT );
#pragma TASK /V4	task36
void task36( VP_INT );
#pragma TASK /V4	task37
void task37( VP_INT );
#pragma TASK /V4	task38
void task38( VP_INT );
#pragma TASK /V4	task39
void task39( VP_INT );
#pragma TASK /V4	task40
void task40( VP_INT );
#pragma TASK /V4	task41
void task41( VP_INT );
#pragma TASK /V4	task42
void task42( VP_INT );
#pragma TASK /V4	task43
void task43( VP_INT );
#pragma TASK /V4	task44
void task44( VP_INT );
#pragma TASK /V4	task45
void task45( VP_INT );
#pragma TASK /V4	task46
void task46( VP_INT );
#pragma TASK /V4	task47
void task47( VP_INT );
#pragma TASK /V4	task48
void task48( VP_INT );
#pragma TASK /V4	task49
void task49( VP_INT );
#pragma TASK /V4	task50
void task50( VP_INT );
#pragma TASK /V4	task51
void task51( VP_INT );
#pragma TASK /V4	task52
void task52( VP_INT );
#pragma TASK /V4	task53
void task53( VP_INT );
#pragma TASK /V4	task54
void task54( VP_INT );
#pragma TASK /V4	task55
void task55( VP_INT );
#pragma TASK /V4	task56
void task56( VP_INT );
#pragma TASK /V4	task57
void task57( VP_INT );
#pragma TASK /V4	task58
void task58( VP_INT );
#pragma TASK /V4	task59
void task59( VP_INT );
#pragma TASK /V4	task60
void task60( VP_INT );
#pragma TASK /V4	task61
void task61( VP_INT );
#pragma TASK /V4	task62
void task62( VP_INT );
#pragma TASK /V4	task63
void task63( VP_INT );
#pragma TASK /V4	task64
void task64( VP_INT );
#pragma TASK /V4	task65
void task65( VP_INT );
#pragma TASK /V4	task66
void task66( VP_INT );
#pragma TASK /V4	task67
void task67( VP_INT );
#pragma TASK /V4	task68
void task68( VP_INT );
#pragma TASK /V4	task69
void task69( VP_INT );
#pragma TASK /V4	task70
void task70( VP_INT );
#pragma TASK /V4	task71
void task71( VP_INT );
#pragma TASK /V4	task72
void task72( VP_INT );
#pragma TASK /V4	task73
void task73( VP_INT );
#pragma TASK /V4	task74
void task74( VP_INT );
#pragma TASK /V4	task75
void task75( VP_INT );
#pragma TASK /V4	task76
void task76( VP_INT );
#pragma TASK /V4	task77
void task77( VP_INT );
#pragma TASK /V4	task78
void task78( VP_INT );
#pragma TASK /V4	task79
void task79( VP_INT );
#pragma TASK /V4	task80
void task80( VP_INT );
#pragma TASK /V4	task81
void task81( VP_INT );
#pragma TASK /V4	task82
void task82( VP_INT );
#pragma TASK /V4	task83
void task83( VP_INT );
#pragma TASK /V4	task84
void task84( VP_INT );
#pragma TASK /V4	task85
void task85( VP_INT );
#pragma TASK /V4	task86
void task86( VP_INT );
#pragma TASK /V4	task87
void task87( VP_INT );
#pragma TASK /V4	task88
void task88( VP_INT );
#pragma TASK /V4	task89
void task89( VP_INT );
#pragma TASK /V4	task90
void task90( VP_INT );
#pragma TASK /V4	task91
void task91( VP_INT );
#pragma TASK /V4	task92
void task92( VP_INT );
#pragma TASK /V4	task93
void task93( VP_INT );
#pragma TASK /V4	task94
void task94( VP_INT );
#pragma TASK /V4	task95
void task95( VP_INT );
#pragma TASK /V4	task96
void task96( VP_INT );
#pragma TASK /V4	task97
void task97( VP_INT );
#pragma TASK /V4	task98
void task98( VP_INT );
#pragma TASK /V4	task99
void task99( VP_INT );
#pragma TASK /V4	task100
void task100( VP_INT );
#pragma TASK /V4	task101
void task101( VP_INT );
#pragma TASK /V4	task102
void task102( VP_INT );
#pragma TASK /V4	task103
void task103( VP_INT );
#pragma TASK /V4	task104
void task104( VP_INT );
#pragma TASK /V4	task105
void task105( VP_INT );
#pragma TASK /V4	task106
void task106( VP_INT );
#pragma TASK /V4	task107
void task107( VP_INT );
#pragma TASK /V4	task108
void task108( VP_INT );
#pragma TASK /V4	task109
void task109( VP_INT );
#pragma TASK /V4	task110
void task110( VP_INT );
#pragma TASK /V4	task111
void task111( VP_INT );
#pragma TASK /V4	task112
void task112( VP_INT );
#pragma TASK /V4	task113
void task113( VP_INT );
#pragma TASK /V4	task114
void task114( VP_INT );
#pragma TASK /V4	task115
void task115( VP_INT );
#pragma TASK /V4	task116
void task116( VP_INT );
#pragma TASK /V4	task117
void task117( VP_INT );
#pragma TASK /V4	task118
void task118( VP_INT );
#pragma TASK /V4	task119
void task119( VP_INT );
#pragma TASK /V4	task120
void task120( VP_INT );
#pragma TASK /V4	task121
void task121( VP_INT );
#pragma TASK /V4	task122
void task122( VP_INT );
#pragma TASK /V4	task123
void task123( VP_INT );
#pragma TASK /V4	task124
void task124( VP_INT );
#pragma TASK /V4	task125
void task125( VP_INT );
#pragma TASK /V4	task126
void task126( VP_INT );
#pragma TASK /V4	task127
void task127( VP_INT );
#pragma TASK /V4	task128
void task128( VP_INT );
#pragma TASK /V4	task129
void task129( VP_INT );
#pragma TASK /V4	task130
void task130( VP_INT );
#pragma TASK /V4	task131
void task131( VP_INT );
#pragma TASK /V4	task132
void task132( VP_INT );
#pragma TASK /V4	task133
void task133( VP_INT );
#pragma TASK /V4	task134
void task134( VP_INT );
#pragma TASK /V4	task135
void task135( VP_INT );
#pragma TASK /V4	task136
void task136( VP_INT );
#pragma TASK /V4	task137
void task137( VP_INT );
#pragma TASK /V4	task138
void task138( VP_INT );
#pragma TASK /V4	task139
void task139( VP_INT );
#pragma TASK /V4	task140
void task140( VP_INT );
#pragma TASK /V4	task141
void task141( VP_INT );
#pragma TASK /V4	task142
void task142( VP_INT );
#pragma TASK /V4	task143
void task143( VP_INT );
#pragma TASK /V4	task144
void task144( VP_INT );
#pragma TASK /V4	task145
void task145( VP_INT );
#pragma TASK /V4	task146
void task146( VP_INT );
#pragma TASK /V4	task147
void task147( VP_INT );
#pragma TASK /V4	task148
void task148( VP_INT );
#pragma TASK /V4	task149
void task149( VP_INT );
#pragma TASK /V4	task150
void task150( VP_INT );
#pragma TASK /V4	task151
void task151( VP_INT );
#pragma TASK /V4	task152
void task152( VP_INT );
#pragma TASK /V4	task153
void task153( VP_INT );
#pragma TASK /V4	task154
void task154( VP_INT );
#pragma TASK /V4	task155
void task155( VP_INT );
#pragma TASK /V4	task156
void task156( VP_INT );
#pragma TASK /V4	task157
void task157( VP_INT );
#pragma TASK /V4	task158
void task158( VP_INT );
#pragma TASK /V4	task159
void task159( VP_INT );
#pragma TASK /V4	task160
void task160( VP_INT );
#pragma TASK /V4	task161
void task161( VP_INT );
#pragma TASK /V4	task162
void task162( VP_INT );
#pragma TASK /V4	task163
void task163( VP_INT );
#pragma TASK /V4	task164
void task164( VP_INT );
#pragma TASK /V4	task165
void task165( VP_INT );
#pragma TASK /V4	task166
void task166( VP_INT );
#pragma TASK /V4	task167
void task167( VP_INT );
#pragma TASK /V4	task168
void task168( VP_INT );
#pragma TASK /V4	task169
void task169( VP_INT );
#pragma TASK /V4	task170
void task170( VP_INT );
#pragma TASK /V4	task171
void task171( VP_INT );
#pragma TASK /V4	task172
void task172( VP_INT );
#pragma TASK /V4	task173
void task173( VP_INT );
#pragma TASK /V4	task174
void task174( VP_INT );
#pragma TASK /V4	task175
void task175( VP_INT );
#pragma TASK /V4	task176
void task176( VP_INT );
#pragma TASK /V4	task177
void task177( VP_INT );
#pragma TASK /V4	task178
void task178( VP_INT );
#pragma TASK /V4	task179
void task179( VP_INT );
#pragma TASK /V4	task180
void task180( VP_INT );
#pragma TASK /V4	task181
void task181( VP_INT );
#pragma TASK /V4	task182
void task182( VP_INT );
#pragma TASK /V4	task183
void task183( VP_INT );
#pragma TASK /V4	task184
void task184( VP_INT );
#pragma TASK /V4	task185
void task185( VP_INT );
#pragma TASK /V4	task186
void task186( VP_INT );
#pragma TASK /V4	task187
void task187( VP_INT );
#pragma TASK /V4	task188
void task188( VP_INT );
#pragma TASK /V4	task189
void task189( VP_INT );
#pragma TASK /V4	task190
void task190( VP_INT );
#pragma TASK /V4	task191
void task191( VP_INT );
#pragma TASK /V4	task192
void task192( VP_INT );
#pragma TASK /V4	task193
void task193( VP_INT );
#pragma TASK /V4	task194
void task194( VP_INT );
#pragma TASK /V4	task195
void task195( VP_INT );
#pragma TASK /V4	task196
void task196( VP_INT );
#pragma TASK /V4	task197
void task197( VP_INT );
#pragma TASK /V4	task198
void task198( VP_INT );
#pragma TASK /V4	task199
void task199( VP_INT );
#pragma TASK /V4	task200
void task200( VP_INT );
#pragma TASK /V4	task201
void task201( VP_INT );
#pragma TASK /V4	task202
void task202( VP_INT );
#pragma TASK /V4	task203
void task203( VP_INT );
#pragma TASK /V4	task204
void task204( VP_INT );
#pragma TASK /V4	task205
void task205( VP_INT );
#pragma TASK /V4	task206
void task206( VP_INT );
#pragma TASK /V4	task207
void task207( VP_INT );
#pragma TASK /V4	task208
void task208( VP_INT );
#pragma TASK /V4	task209
void task209( VP_INT );
#pragma TASK /V4	task210
void task210( VP_INT );
#pragma TASK /V4	task211
void task211( VP_INT );
#pragma TASK /V4	task212
void task212( VP_INT );
#pragma TASK /V4	task213
void task213( VP_INT );
#pragma TASK /V4	task214
void task214( VP_INT );
#pragma TASK /V4	task215
void task215( VP_INT );
#pragma TASK /V4	task216
void task216( VP_INT );
#pragma TASK /V4	task217
void task217( VP_INT );
#pragma TASK /V4	task218
void task218( VP_INT );
#pragma TASK /V4	task219
void task219( VP_INT );
#pragma TASK /V4	task220
void task220( VP_INT );
#pragma TASK /V4	task221
void task221( VP_INT );
#pragma TASK /V4	task222
void task222( VP_INT );
#pragma TASK /V4	task223
void task223( VP_INT );
#pragma TASK /V4	task224
void task224( VP_INT );
#pragma TASK /V4	task225
void task225( VP_INT );
#pragma TASK /V4	task226
void task226( VP_INT );
#pragma TASK /V4	task227
void task227( VP_INT );
#pragma TASK /V4	task228
void task228( VP_INT );
#pragma TASK /V4	task229
void task229( VP_INT );
#pragma TASK /V4	task230
void task230( VP_INT );
#pragma TASK /V4	task231
void task231( VP_INT );
#pragma TASK /V4	task232
void task232( VP_INT );
#pragma TASK /V4	task233
void task233( VP_INT );
#pragma TASK /V4	task234
void task234( VP_INT );
#pragma TASK /V4	task235
void task235( VP_INT );
#pragma TASK /V4	task236
void task236( VP_INT );
#pragma TASK /V4	task237
void task237( VP_INT );
#pragma TASK /V4	task238
void task238( VP_INT );
#pragma TASK /V4	task239
void task239( VP_INT );
#pragma TASK /V4	task240
void task240( VP_INT );
#pragma TASK /V4	task241
void task241( VP_INT );
#pragma TASK /V4	task242
void task242( VP_INT );
#pragma TASK /V4	task243
void task243( VP_INT );
#pragma TASK /V4	task244
void task244( VP_INT );
#pragma TASK /V4	task245
void task245( VP_INT );
#pragma TASK /V4	task246
void task246( VP_INT );
#pragma TASK /V4	task247
void task247( VP_INT );
#pragma TASK /V4	task248
void task248( VP_INT );
#pragma TASK /V4	task249
void task249( VP_INT );
#pragma TASK /V4	task250
void task250( VP_INT );
#pragma TASK /V4	task251
void task251( VP_INT );
#pragma TASK /V4	task252
void task252( VP_INT );
#pragma TASK /V4	task253
void task253( VP_INT );
#pragma TASK /V4	task254
void task254( VP_INT );
#pragma TASK /V4	task255
void task255( VP_INT );
#pragma CYCHANDLER /V4	cyc1
void cyc1( VP_INT );
#pragma CYCHANDLER /V4	cyc2
void cyc2( VP_INT );
#pragma CYCHANDLER /V4	cyc3
void cyc3( VP_INT );
#pragma CYCHANDLER /V4	cyc4
void cyc4( VP_INT );
#pragma CYCHANDLER /V4	cyc5
void cyc5( VP_INT );
#pragma CYCHANDLER /V4	cyc6
void cyc6( VP_INT );
#pragma CYCHANDLER /V4	cyc7
void cyc7( VP_INT );
#pragma CYCHANDLER /V4	cyc8
void cyc8( VP_INT );
#pragma CYCHANDLER /V4	cyc9
void cyc9( VP_INT );
#pragma CYCHANDLER /V4	cyc10
void cyc10( VP_INT );
#pragma CYCHANDLER /V4	cyc11
void cyc11( VP_INT );
#pragma CYCHANDLER /V4	cyc12
void cyc12( VP_INT );
#pragma CYCHANDLER /V4	cyc13
void cyc13( VP_INT );
#pragma CYCHANDLER /V4	cyc14
void cyc14( VP_INT );
#pragma CYCHANDLER /V4	cyc15
void cyc15( VP_INT );
#pragma CYCHANDLER /V4	cyc16
void cyc16( VP_INT );
#pragma CYCHANDLER /V4	cyc17
void cyc17( VP_INT );
#pragma CYCHANDLER /V4	cyc18
void cyc18( VP_INT );
#pragma CYCHANDLER /V4	cyc19
void cyc19( VP_INT );
#pragma CYCHANDLER /V4	cyc20
void cyc20( VP_INT );
#pragma CYCHANDLER /V4	cyc21
void cyc21( VP_INT );
#pragma CYCHANDLER /V4	cyc22
void cyc22( VP_INT );
#pragma CYCHANDLER /V4	cyc23
void cyc23( VP_INT );
#pragma CYCHANDLER /V4	cyc24
void cyc24( VP_INT );
#pragma CYCHANDLER /V4	cyc25
void cyc25( VP_INT );
#pragma CYCHANDLER /V4	cyc26
void cyc26( VP_INT );
#pragma CYCHANDLER /V4	cyc27
void cyc27( VP_INT );
#pragma CYCHANDLER /V4	cyc28
void cyc28( VP_INT );
#pragma CYCHANDLER /V4	cyc29
void cyc29( VP_INT );
#pragma CYCHANDLER /V4	cyc30
void cyc30( VP_INT );
#pragma CYCHANDLER /V4	cyc31
void cyc31( VP_INT );
#pragma CYCHANDLER /V4	cyc32
void cyc32( VP_INT );
#pragma CYCHANDLER /V4	cyc33
void cyc33( VP_INT );
#pragma CYCHANDLER /V4	cyc34
void cyc34( VP_INT );
#pragma CYCHANDLER /V4	cyc35
void cyc35( VP_INT );
#pragma CYCHANDLER /V4	cyc36
void cyc36( VP_INT );
#pragma CYCHANDLER /V4	cyc37
void cyc37( VP_INT );
#pragma CYCHANDLER /V4	cyc38
void cyc38( VP_INT );
#pragma CYCHANDLER /V4	cyc39
void cyc39( VP_INT );
#pragma CYCHANDLER /V4	cyc40
void cyc40( VP_INT );
#pragma CYCHANDLER /V4	cyc41
void cyc41( VP_INT );
#pragma CYCHANDLER /V4	cyc42
void cyc42( VP_INT );
#pragma CYCHANDLER /V4	cyc43
void cyc43( VP_INT );
#pragma CYCHANDLER /V4	cyc44
void cyc44( VP_INT );
#pragma CYCHANDLER /V4	cyc45
void cyc45( VP_INT );
#pragma CYCHANDLER /V4	cyc46
void cyc46( VP_INT );
#pragma CYCHANDLER /V4	cyc47
void cyc47( VP_INT );
#pragma CYCHANDLER /V4	cyc48
void cyc48( VP_INT );
#pragma CYCHANDLER /V4	cyc49
void cyc49( VP_INT );
#pragma CYCHANDLER /V4	cyc50
void cyc50( VP_INT );
#pragma CYCHANDLER /V4	cyc51
void cyc51( VP_INT );
#pragma CYCHANDLER /V4	cyc52
void cyc52( VP_INT );
#pragma CYCHANDLER /V4	cyc53
void cyc53( VP_INT );
#pragma CYCHANDLER /V4	cyc54
void cyc54( VP_INT );
#pragma CYCHANDLER /V4	cyc55
void cyc55( VP_INT );
#pragma CYCHANDLER /V4	cyc56
void cyc56( VP_INT );
#pragma CYCHANDLER /V4	cyc57
void cyc57( VP_INT );
#pragma CYCHANDLER /V4	cyc58
void cyc58( VP_INT );
#pragma CYCHANDLER /V4	cyc59
void cyc59( VP_INT );
#pragma CYCHANDLER /V4	cyc60
void cyc60( VP_INT );
#pragma CYCHANDLER /V4	cyc61
void cyc61( VP_INT );
#pragma CYCHANDLER /V4	cyc62
void cyc62( VP_INT );
#pragma CYCHANDLER /V4	cyc63
void cyc63( VP_INT );
#pragma CYCHANDLER /V4	cyc64
void cyc64( VP_INT );
#pragma CYCHANDLER /V4	cyc65
void cyc65( VP_INT );
#pragma CYCHANDLER /V4	cyc66
void cyc66( VP_INT );
#pragma CYCHANDLER /V4	cyc67
void cyc67( VP_INT );
#pragma CYCHANDLER /V4	cyc68
void cyc68( VP_INT );
#pragma CYCHANDLER /V4	cyc69
void cyc69( VP_INT );
#pragma CYCHANDLER /V4	cyc70
void cyc70( VP_INT );
#pragma CYCHANDLER /V4	cyc71
void cyc71( VP_INT );
#pragma CYCHANDLER /V4	cyc72
void cyc72( VP_INT );
#pragma CYCHANDLER /V4	cyc73
void cyc73( VP_INT );
#pragma CYCHANDLER /V4	cyc74
void cyc74( VP_INT );
#pragma CYCHANDLER /V4	cyc75
void cyc75( VP_INT );
#pragma CYCHANDLER /V4	cyc76
void cyc76( VP_INT );
#pragma CYCHANDLER /V4	cyc77
void cyc77( VP_INT );
#pragma CYCHANDLER /V4	cyc78
void cyc78( VP_INT );
#pragma CYCHANDLER /V4	cyc79
void cyc79( VP_INT );
#pragma CYCHANDLER /V4	cyc80
void cyc80( VP_INT );
#pragma CYCHANDLER /V4	cyc81
void cyc81( VP_INT );
#pragma CYCHANDLER /V4	cyc82
void cyc82( VP_INT );
#pragma CYCHANDLER /V4	cyc83
void cyc83( VP_INT );
#pragma CYCHANDLER /V4	cyc84
void cyc84( VP_INT );
#pragma CYCHANDLER /V4	cyc85
void cyc85( VP_INT );
#pragma CYCHANDLER /V4	cyc86
void cyc86( VP_INT );
#pragma CYCHANDLER /V4	cyc87
void cyc87( VP_INT );
#pragma CYCHANDLER /V4	cyc88
void cyc88( VP_INT );
#pragma CYCHANDLER /V4	cyc89
void cyc89( VP_INT );
#pragma CYCHANDLER /V4	cyc90
void cyc90( VP_INT );
#pragma CYCHANDLER /V4	cyc91
void cyc91( VP_INT );
#pragma CYCHANDLER /V4	cyc92
void cyc92( VP_INT );
#pragma CYCHANDLER /V4	cyc93
void cyc93( VP_INT );
#pragma CYCHANDLER /V4	cyc94
void cyc94( VP_INT );
#pragma CYCHANDLER /V4	cyc95
void cyc95( VP_INT );
#pragma CYCHANDLER /V4	cyc96
void cyc96( VP_INT );
#pragma CYCHANDLER /V4	cyc97
void cyc97( VP_INT );
#pragma CYCHANDLER /V4	cyc98
void cyc98( VP_INT );
#pragma CYCHANDLER /V4	cyc99
void cyc99( VP_INT );
#pragma CYCHANDLER /V4	cyc100
void cyc100( VP_INT );
#pragma CYCHANDLER /V4	cyc101
void cyc101( VP_INT );
#pragma CYCHANDLER /V4	cyc102
void cyc102( VP_INT );
#pragma CYCHANDLER /V4	cyc103
void cyc103( VP_INT );
#pragma CYCHANDLER /V4	cyc104
void cyc104( VP_INT );
#pragma CYCHANDLER /V4	cyc105
void cyc105( VP_INT );
#pragma CYCHANDLER /V4	cyc106
void cyc106( VP_INT );
#pragma CYCHANDLER /V4	cyc107
void cyc107( VP_INT );
#pragma CYCHANDLER /V4	cyc108
void cyc108( VP_INT );
#pragma CYCHANDLER /V4	cyc109
void cyc109( VP_INT );
#pragma CYCHANDLER /V4	cyc110
void cyc110( VP_INT );
#pragma CYCHANDLER /V4	cyc111
void cyc111( VP_INT );
#pragma CYCHANDLER /V4	cyc112
void cyc112( VP_INT );
#pragma CYCHANDLER /V4	cyc113
void cyc113( VP_INT );
#pragma CYCHANDLER /V4	cyc114
void cyc114( VP_INT );
#pragma CYCHANDLER /V4	cyc115
void cyc115( VP_INT );
#pragma CYCHANDLER /V4	cyc116
void cyc116( VP_INT );
#pragma CYCHANDLER /V4	cyc117
void cyc117( VP_INT );
#pragma CYCHANDLER /V4	cyc118
void cyc118( VP_INT );
#pragma CYCHANDLER /V4	cyc119
void cyc119( VP_INT );
#pragma CYCHANDLER /V4	cyc120
void cyc120( VP_INT );
#pragma CYCHANDLER /V4	cyc121
void cyc121( VP_INT );
#pragma CYCHANDLER /V4	cyc122
void cyc122( VP_INT );
#pragma CYCHANDLER /V4	cyc123
void cyc123( VP_INT );
#pragma CYCHANDLER /V4	cyc124
void cyc124( VP_INT );
#pragma CYCHANDLER /V4	cyc125
void cyc125( VP_INT );
#pragma CYCHANDLER /V4	cyc126
void cyc126( VP_INT );
#pragma CYCHANDLER /V4	cyc127
void cyc127( VP_INT );
#pragma CYCHANDLER /V4	cyc128
void cyc128( VP_INT );
#pragma CYCHANDLER /V4	cyc129
void cyc129( VP_INT );
#pragma CYCHANDLER /V4	cyc130
void cyc130( VP_INT );
#pragma CYCHANDLER /V4	cyc131
void cyc131( VP_INT );
#pragma CYCHANDLER /V4	cyc132
void cyc132( VP_INT );
#pragma CYCHANDLER /V4	cyc133
void cyc133( VP_INT );
#pragma CYCHANDLER /V4	cyc134
void cyc134( VP_INT );
#pragma CYCHANDLER /V4	cyc135
void cyc135( VP_INT );
#pragma CYCHANDLER /V4	cyc136
void cyc136( VP_INT );
#pragma CYCHANDLER /V4	cyc137
void cyc137( VP_INT );
#pragma CYCHANDLER /V4	cyc138
void cyc138( VP_INT );
#pragma CYCHANDLER /V4	cyc139
void cyc139( VP_INT );
#pragma CYCHANDLER /V4	cyc140
void cyc140( VP_INT );
#pragma CYCHANDLER /V4	cyc141
void cyc141( VP_INT );
#pragma CYCHANDLER /V4	cyc142
void cyc142( VP_INT );
#pragma CYCHANDLER /V4	cyc143
void cyc143( VP_INT );
#pragma CYCHANDLER /V4	cyc144
void cyc144( VP_INT );
#pragma CYCHANDLER /V4	cyc145
void cyc145( VP_INT );
#pragma CYCHANDLER /V4	cyc146
void cyc146( VP_INT );
#pragma CYCHANDLER /V4	cyc147
void cyc147( VP_INT );
#pragma CYCHANDLER /V4	cyc148
void cyc148( VP_INT );
#pragma CYCHANDLER /V4	cyc149
void cyc149( VP_INT );
#pragma CYCHANDLER /V4	cyc150
void cyc150( VP_INT );
#pragma CYCHANDLER /V4	cyc151
void cyc151( VP_INT );
#pragma CYCHANDLER /V4	cyc152
void cyc152( VP_INT );
#pragma CYCHANDLER /V4	cyc153
void cyc153( VP_INT );
#pragma CYCHANDLER /V4	cyc154
void cyc154( VP_INT );
#pragma CYCHANDLER /V4	cyc155
void cyc155( VP_INT );
#pragma CYCHANDLER /V4	cyc156
void cyc156( VP_INT );
#pragma CYCHANDLER /V4	cyc157
void cyc157( VP_INT );
#pragma CYCHANDLER /V4	cyc158
void cyc158( VP_INT );
#pragma CYCHANDLER /V4	cyc159
void cyc159( VP_INT );
#pragma CYCHANDLER /V4	cyc160
void cyc160( VP_INT );
#pragma CYCHANDLER /V4	cyc161
void cyc161( VP_INT );
#pragma CYCHANDLER /V4	cyc162
void cyc162( VP_INT );
#pragma CYCHANDLER /V4	cyc163
void cyc163( VP_INT );
#pragma CYCHANDLER /V4	cyc164
void cyc164( VP_INT );
#pragma CYCHANDLER /V4	cyc165
void cyc165( VP_INT );
#pragma CYCHANDLER /V4	cyc166
void cyc166( VP_INT );
#pragma CYCHANDLER /V4	cyc167
void cyc167( VP_INT );
#pragma CYCHANDLER /V4	cyc168
void cyc168( VP_INT );
#pragma CYCHANDLER /V4	cyc169
void cyc169( VP_INT );
#pragma CYCHANDLER /V4	cyc170
void cyc170( VP_INT );
#pragma CYCHANDLER /V4	cyc171
void cyc171( VP_INT );
#pragma CYCHANDLER /V4	cyc172
void cyc172( VP_INT );
#pragma CYCHANDLER /V4	cyc173
void cyc173( VP_INT );
#pragma CYCHANDLER /V4	cyc174
void cyc174( VP_INT );
#pragma CYCHANDLER /V4	cyc175
void cyc175( VP_INT );
#pragma CYCHANDLER /V4	cyc176
void cyc176( VP_INT );
#pragma CYCHANDLER /V4	cyc177
void cyc177( VP_INT );
#pragma CYCHANDLER /V4	cyc178
void cyc178( VP_INT );
#pragma CYCHANDLER /V4	cyc179
void cyc179( VP_INT );
#pragma CYCHANDLER /V4	cyc180
void cyc180( VP_INT );
#pragma CYCHANDLER /V4	cyc181
void cyc181( VP_INT );
#pragma CYCHANDLER /V4	cyc182
void cyc182( VP_INT );
#pragma CYCHANDLER /V4	cyc183
void cyc183( VP_INT );
#pragma CYCHANDLER /V4	cyc184
void cyc184( VP_INT );
#pragma CYCHANDLER /V4	cyc185
void cyc185( VP_INT );
#pragma CYCHANDLER /V4	cyc186
void cyc186( VP_INT );
#pragma CYCHANDLER /V4	cyc187
void cyc187( VP_INT );
#pragma CYCHANDLER /V4	cyc188
void cyc188( VP_INT );
#pragma CYCHANDLER /V4	cyc189
void cyc189( VP_INT );
#pragma CYCHANDLER /V4	cyc190
void cyc190( VP_INT );
#pragma CYCHANDLER /V4	cyc191
void cyc191( VP_INT );
#pragma CYCHANDLER /V4	cyc192
void cyc192( VP_INT );
#pragma CYCHANDLER /V4	cyc193
void cyc193( VP_INT );
#pragma CYCHANDLER /V4	cyc194
void cyc194( VP_INT );
#pragma CYCHANDLER /V4	cyc195
void cyc195( VP_INT );
#pragma CYCHANDLER /V4	cyc196
void cyc196( VP_INT );
#pragma CYCHANDLER /V4	cyc197
void cyc197( VP_INT );
#pragma CYCHANDLER /V4	cyc198
void cyc198( VP_INT );
#pragma CYCHANDLER /V4	cyc199
void cyc199( VP_INT );
#pragma CYCHANDLER /V4	cyc200
void cyc200( VP_INT );
#pragma CYCHANDLER /V4	cyc201
void cyc201( VP_INT );
#pragma CYCHANDLER /V4	cyc202
void cyc202( VP_INT );
#pragma CYCHANDLER /V4	cyc203
void cyc203( VP_INT );
#pragma CYCHANDLER /V4	cyc204
void cyc204( VP_INT );
#pragma CYCHANDLER /V4	cyc205
void cyc205( VP_INT );
#pragma CYCHANDLER /V4	cyc206
void cyc206( VP_INT );
#pragma CYCHANDLER /V4	cyc207
void cyc207( VP_INT );
#pragma CYCHANDLER /V4	cyc208
void cyc208( VP_INT );
#pragma CYCHANDLER /V4	cyc209
void cyc209( VP_INT );
#pragma CYCHANDLER /V4	cyc210
void cyc210( VP_INT );
#pragma CYCHANDLER /V4	cyc211
void cyc211( VP_INT );
#pragma CYCHANDLER /V4	cyc212
void cyc212( VP_INT );
#pragma CYCHANDLER /V4	cyc213
void cyc213( VP_INT );
#pragma CYCHANDLER /V4	cyc214
void cyc214( VP_INT );
#pragma CYCHANDLER /V4	cyc215
void cyc215( VP_INT );
#pragma CYCHANDLER /V4	cyc216
void cyc216( VP_INT );
#pragma CYCHANDLER /V4	cyc217
void cyc217( VP_INT );
#pragma CYCHANDLER /V4	cyc218
void cyc218( VP_INT );
#pragma CYCHANDLER /V4	cyc219
void cyc219( VP_INT );
#pragma CYCHANDLER /V4	cyc220
void cyc220( VP_INT );
#pragma CYCHANDLER /V4	cyc221
void cyc221( VP_INT );
#pragma CYCHANDLER /V4	cyc222
void cyc222( VP_INT );
#pragma CYCHANDLER /V4	cyc223
void cyc223( VP_INT );
#pragma CYCHANDLER /V4	cyc224
void cyc224( VP_INT );
#pragma CYCHANDLER /V4	cyc225
void cyc225( VP_INT );
#pragma CYCHANDLER /V4	cyc226
void cyc226( VP_INT );
#pragma CYCHANDLER /V4	cyc227
void cyc227( VP_INT );
#pragma CYCHANDLER /V4	cyc228
void cyc228( VP_INT );
#pragma CYCHANDLER /V4	cyc229
void cyc229( VP_INT );
#pragma CYCHANDLER /V4	cyc230
void cyc230( VP_INT );
#pragma CYCHANDLER /V4	cyc231
void cyc231( VP_INT );
#pragma CYCHANDLER /V4	cyc232
void cyc232( VP_INT );
#pragma CYCHANDLER /V4	cyc233
void cyc233( VP_INT );
#pragma CYCHANDLER /V4	cyc234
void cyc234( VP_INT );
#pragma CYCHANDLER /V4	cyc235
void cyc235( VP_INT );
#pragma CYCHANDLER /V4	cyc236
void cyc236( VP_INT );
#pragma CYCHANDLER /V4	cyc237
void cyc237( VP_INT );
#pragma CYCHANDLER /V4	cyc238
void cyc238( VP_INT );
#pragma CYCHANDLER /V4	cyc239
void cyc239( VP_INT );
#pragma CYCHANDLER /V4	cyc240
void cyc240( VP_INT );
#pragma CYCHANDLER /V4	cyc241
void cyc241( VP_INT );
#pragma CYCHANDLER /V4	cyc242
void cyc242( VP_INT );
#pragma CYCHANDLER /V4	cyc243
void cyc243( VP_INT );
#pragma CYCHANDLER /V4	cyc244
void cyc244( VP_INT );
#pragma CYCHANDLER /V4	cyc245
void cyc245( VP_INT );
#pragma CYCHANDLER /V4	cyc246
void cyc246( VP_INT );
#pragma CYCHANDLER /V4	cyc247
void cyc247( VP_INT );
#pragma CYCHANDLER /V4	cyc248
void cyc248( VP_INT );
#pragma CYCHANDLER /V4	cyc249
void cyc249( VP_INT );
#pragma CYCHANDLER /V4	cyc250
void cyc250( VP_INT );
#pragma CYCHANDLER /V4	cyc251
void cyc251( VP_INT );
#pragma CYCHANDLER /V4	cyc252
void cyc252( VP_INT );
#pragma CYCHANDLER /V4	cyc253
void cyc253( VP_INT );
#pragma CYCHANDLER /V4	cyc254
void cyc254( VP_INT );
#pragma CYCHANDLER /V4	cyc255
/* cyc255 is the last of the 255 cyclic handler declarations, one for each ID_cyc macro above. */
void cyc255( VP_INT );
#pragma ALMHANDLER /V4	alm1
void alm1( VP_INT );
#pragma ALMHANDLER /V4	alm2
void alm2( VP_INT );
#pragma ALMHANDLER /V4	alm3
void alm3( VP_INT );
#pragma ALMHANDLER /V4	alm4
void alm4( VP_INT );
#pragma ALMHANDLER /V4	alm5
void alm5( VP_INT );
#pragma ALMHANDLER /V4	alm6
void alm6( VP_INT );
#pragma ALMHANDLER /V4	alm7
void alm7( VP_INT );
#pragma ALMHANDLER /V4	alm8
void alm8( VP_INT );
#pragma ALMHANDLER /V4	alm9
void alm9( VP_INT );
#pragma ALMHANDLER /V4	alm10
void alm10( VP_INT );
#pragma ALMHANDLER /V4	alm11
void alm11( VP_INT );
#pragma ALMHANDLER /V4	alm12
void alm12( VP_INT );
#pragma ALMHANDLER /V4	alm13
void alm13( VP_INT );
#pragma ALMHANDLER /V4	alm14
void alm14( VP_INT );
#pragma ALMHANDLER /V4	alm15
void alm15( VP_INT );
#pragma ALMHANDLER /V4	alm16
void alm16( VP_INT );
#pragma ALMHANDLER /V4	alm17
void alm17( VP_INT );
#pragma ALMHANDLER /V4	alm18
void alm18( VP_INT );
#pragma ALMHANDLER /V4	alm19
void alm19( VP_INT );
#pragma ALMHANDLER /V4	alm20
void alm20( VP_INT );
#pragma ALMHANDLER /V4	alm21
void alm21( VP_INT );
#pragma ALMHANDLER /V4	alm22
void alm22( VP_INT );
#pragma ALMHANDLER /V4	alm23
void alm23( VP_INT );
#pragma ALMHANDLER /V4	alm24
void alm24( VP_INT );
#pragma ALMHANDLER /V4	alm25
void alm25( VP_INT );
#pragma ALMHANDLER /V4	alm26
void alm26( VP_INT );
#pragma ALMHANDLER /V4	alm27
void alm27( VP_INT );
#pragma ALMHANDLER /V4	alm28
void alm28( VP_INT );
#pragma ALMHANDLER /V4	alm29
void alm29( VP_INT );
#pragma ALMHANDLER /V4	alm30
void alm30( VP_INT );
#pragma ALMHANDLER /V4	alm31
void alm31( VP_INT );
#pragma ALMHANDLER /V4	alm32
void alm32( VP_INT );
#pragma ALMHANDLER /V4	alm33
void alm33( VP_INT );
#pragma ALMHANDLER /V4	alm34
void alm34( VP_INT );
#pragma ALMHANDLER /V4	alm35
void alm35( VP_INT );
#pragma ALMHANDLER /V4	alm36
void alm36( VP_INT );
#pragma ALMHANDLER /V4	alm37
void alm37( VP_INT );
#pragma ALMHANDLER /V4	alm38
void alm38( VP_INT );
#pragma ALMHANDLER /V4	alm39
void alm39( VP_INT );
#pragma ALMHANDLER /V4	alm40
void alm40( VP_INT );
#pragma ALMHANDLER /V4	alm41
void alm41( VP_INT );
#pragma ALMHANDLER /V4	alm42
void alm42( VP_INT );
#pragma ALMHANDLER /V4	alm43
void alm43( VP_INT );
#pragma ALMHANDLER /V4	alm44
void alm44( VP_INT );
#pragma ALMHANDLER /V4	alm45
void alm45( VP_INT );
#pragma ALMHANDLER /V4	alm46
void alm46( VP_INT );
#pragma ALMHANDLER /V4	alm47
void alm47( VP_INT );
#pragma ALMHANDLER /V4	alm48
void alm48( VP_INT );
#pragma ALMHANDLER /V4	alm49
void alm49( VP_INT );
#pragma ALMHANDLER /V4	alm50
void alm50( VP_INT );
#pragma ALMHANDLER /V4	alm51
void alm51( VP_INT );
#pragma ALMHANDLER /V4	alm52
void alm52( VP_INT );
#pragma ALMHANDLER /V4	alm53
void alm53( VP_INT );
#pragma ALMHANDLER /V4	alm54
void alm54( VP_INT );
#pragma ALMHANDLER /V4	alm55
void alm55( VP_INT );
#pragma ALMHANDLER /V4	alm56
void alm56( VP_INT );
#pragma ALMHANDLER /V4	alm57
void alm57( VP_INT );
#pragma ALMHANDLER /V4	alm58
void alm58( VP_INT );
#pragma ALMHANDLER /V4	alm59
void alm59( VP_INT );
#pragma ALMHANDLER /V4	alm60
void alm60( VP_INT );
#pragma ALMHANDLER /V4	alm61
void alm61( VP_INT );
#pragma ALMHANDLER /V4	alm62
void alm62( VP_INT );
#pragma ALMHANDLER /V4	alm63
void alm63( VP_INT );
#pragma ALMHANDLER /V4	alm64
void alm64( VP_INT );
#pragma ALMHANDLER /V4	alm65
void alm65( VP_INT );
#pragma ALMHANDLER /V4	alm66
void alm66( VP_INT );
#pragma ALMHANDLER /V4	alm67
void alm67( VP_INT );
#pragma ALMHANDLER /V4	alm68
void alm68( VP_INT );
#pragma ALMHANDLER /V4	alm69
void alm69( VP_INT );
#pragma ALMHANDLER /V4	alm70
void alm70( VP_INT );
#pragma ALMHANDLER /V4	alm71
void alm71( VP_INT );
#pragma ALMHANDLER /V4	alm72
void alm72( VP_INT );
#pragma ALMHANDLER /V4	alm73
void alm73( VP_INT );
#pragma ALMHANDLER /V4	alm74
void alm74( VP_INT );
#pragma ALMHANDLER /V4	alm75
void alm75( VP_INT );
#pragma ALMHANDLER /V4	alm76
void alm76( VP_INT );
#pragma ALMHANDLER /V4	alm77
void alm77( VP_INT );
#pragma ALMHANDLER /V4	alm78
void alm78( VP_INT );
#pragma ALMHANDLER /V4	alm79
void alm79( VP_INT );
#pragma ALMHANDLER /V4	alm80
void alm80( VP_INT );
#pragma ALMHANDLER /V4	alm81
void alm81( VP_INT );
#pragma ALMHANDLER /V4	alm82
void alm82( VP_INT );
#pragma ALMHANDLER /V4	alm83
void alm83( VP_INT );
#pragma ALMHANDLER /V4	alm84
void alm84( VP_INT );
#pragma ALMHANDLER /V4	alm85
void alm85( VP_INT );
#pragma ALMHANDLER /V4	alm86
void alm86( VP_INT );
#pragma ALMHANDLER /V4	alm87
void alm87( VP_INT );
#pragma ALMHANDLER /V4	alm88
void alm88( VP_INT );
#pragma ALMHANDLER /V4	alm89
void alm89( VP_INT );
#pragma ALMHANDLER /V4	alm90
void alm90( VP_INT );
#pragma ALMHANDLER /V4	alm91
void alm91( VP_INT );
#pragma ALMHANDLER /V4	alm92
void alm92( VP_INT );
#pragma ALMHANDLER /V4	alm93
void alm93( VP_INT );
#pragma ALMHANDLER /V4	alm94
void alm94( VP_INT );
#pragma ALMHANDLER /V4	alm95
void alm95( VP_INT );
#pragma ALMHANDLER /V4	alm96
void alm96( VP_INT );
#pragma ALMHANDLER /V4	alm97
void alm97( VP_INT );
#pragma ALMHANDLER /V4	alm98
void alm98( VP_INT );
#pragma ALMHANDLER /V4	alm99
void alm99( VP_INT );
#pragma ALMHANDLER /V4	alm100
void alm100( VP_INT );
#pragma ALMHANDLER /V4	alm101
void alm101( VP_INT );
#pragma ALMHANDLER /V4	alm102
void alm102( VP_INT );
#pragma ALMHANDLER /V4	alm103
void alm103( VP_INT );
#pragma ALMHANDLER /V4	alm104
void alm104( VP_INT );
#pragma ALMHANDLER /V4	alm105
void alm105( VP_INT );
#pragma ALMHANDLER /V4	alm106
void alm106( VP_INT );
#pragma ALMHANDLER /V4	alm107
void alm107( VP_INT );
#pragma ALMHANDLER /V4	alm108
void alm108( VP_INT );
#pragma ALMHANDLER /V4	alm109
void alm109( VP_INT );
#pragma ALMHANDLER /V4	alm110
void alm110( VP_INT );
#pragma ALMHANDLER /V4	alm111
void alm111( VP_INT );
#pragma ALMHANDLER /V4	alm112
void alm112( VP_INT );
#pragma ALMHANDLER /V4	alm113
void alm113( VP_INT );
#pragma ALMHANDLER /V4	alm114
void alm114( VP_INT );
#pragma ALMHANDLER /V4	alm115
void alm115( VP_INT );
#pragma ALMHANDLER /V4	alm116
void alm116( VP_INT );
#pragma ALMHANDLER /V4	alm117
void alm117( VP_INT );
#pragma ALMHANDLER /V4	alm118
void alm118( VP_INT );
#pragma ALMHANDLER /V4	alm119
void alm119( VP_INT );
#pragma ALMHANDLER /V4	alm120
void alm120( VP_INT );
#pragma ALMHANDLER /V4	alm121
void alm121( VP_INT );
#pragma ALMHANDLER /V4	alm122
void alm122( VP_INT );
#pragma ALMHANDLER /V4	alm123
void alm123( VP_INT );
#pragma ALMHANDLER /V4	alm124
void alm124( VP_INT );
#pragma ALMHANDLER /V4	alm125
void alm125( VP_INT );
#pragma ALMHANDLER /V4	alm126
void alm126( VP_INT );
#pragma ALMHANDLER /V4	alm127
void alm127( VP_INT );
#pragma ALMHANDLER /V4	alm128
void alm128( VP_INT );
#pragma ALMHANDLER /V4	alm129
void alm129( VP_INT );
#pragma ALMHANDLER /V4	alm130
void alm130( VP_INT );
#pragma ALMHANDLER /V4	alm131
void alm131( VP_INT );
#pragma ALMHANDLER /V4	alm132
void alm132( VP_INT );
#pragma ALMHANDLER /V4	alm133
void alm133( VP_INT );
#pragma ALMHANDLER /V4	alm134
void alm134( VP_INT );
#pragma ALMHANDLER /V4	alm135
void alm135( VP_INT );
#pragma ALMHANDLER /V4	alm136
void alm136( VP_INT );
#pragma ALMHANDLER /V4	alm137
void alm137( VP_INT );
#pragma ALMHANDLER /V4	alm138
void alm138( VP_INT );
#pragma ALMHANDLER /V4	alm139
void alm139( VP_INT );
#pragma ALMHANDLER /V4	alm140
void alm140( VP_INT );
#pragma ALMHANDLER /V4	alm141
void alm141( VP_INT );
#pragma ALMHANDLER /V4	alm142
void alm142( VP_INT );
#pragma ALMHANDLER /V4	alm143
void alm143( VP_INT );
#pragma ALMHANDLER /V4	alm144
void alm144( VP_INT );
#pragma ALMHANDLER /V4	alm145
void alm145( VP_INT );
#pragma ALMHANDLER /V4	alm146
void alm146( VP_INT );
#pragma ALMHANDLER /V4	alm147
void alm147( VP_INT );
#pragma ALMHANDLER /V4	alm148
void alm148( VP_INT );
#pragma ALMHANDLER /V4	alm149
void alm149( VP_INT );
#pragma ALMHANDLER /V4	alm150
void alm150( VP_INT );
#pragma ALMHANDLER /V4	alm151
void alm151( VP_INT );
#pragma ALMHANDLER /V4	alm152
void alm152( VP_INT );
#pragma ALMHANDLER /V4	alm153
void alm153( VP_INT );
#pragma ALMHANDLER /V4	alm154
void alm154( VP_INT );
#pragma ALMHANDLER /V4	alm155
void alm155( VP_INT );
#pragma ALMHANDLER /V4	alm156
void alm156( VP_INT );
#pragma ALMHANDLER /V4	alm157
void alm157( VP_INT );
#pragma ALMHANDLER /V4	alm158
void alm158( VP_INT );
#pragma ALMHANDLER /V4	alm159
void alm159( VP_INT );
#pragma ALMHANDLER /V4	alm160
void alm160( VP_INT );
#pragma ALMHANDLER /V4	alm161
void alm161( VP_INT );
#pragma ALMHANDLER /V4	alm162
void alm162( VP_INT );
#pragma ALMHANDLER /V4	alm163
void alm163( VP_INT );
#pragma ALMHANDLER /V4	alm164
void alm164( VP_INT );
#pragma ALMHANDLER /V4	alm165
void alm165( VP_INT );
#pragma ALMHANDLER /V4	alm166
void alm166( VP_INT );
#pragma ALMHANDLER /V4	alm167
void alm167( VP_INT );
#pragma ALMHANDLER /V4	alm168
void alm168( VP_INT );
#pragma ALMHANDLER /V4	alm169
void alm169( VP_INT );
#pragma ALMHANDLER /V4	alm170
void alm170( VP_INT );
#pragma ALMHANDLER /V4	alm171
void alm171( VP_INT );
#pragma ALMHANDLER /V4	alm172
void alm172( VP_INT );
#pragma ALMHANDLER /V4	alm173
void alm173( VP_INT );
#pragma ALMHANDLER /V4	alm174
void alm174( VP_INT );
#pragma ALMHANDLER /V4	alm175
void alm175( VP_INT );
#pragma ALMHANDLER /V4	alm176
void alm176( VP_INT );
#pragma ALMHANDLER /V4	alm177
void alm177( VP_INT );
#pragma ALMHANDLER /V4	alm178
void alm178( VP_INT );
#pragma ALMHANDLER /V4	alm179
void alm179( VP_INT );
#pragma ALMHANDLER /V4	alm180
void alm180( VP_INT );
#pragma ALMHANDLER /V4	alm181
void alm181( VP_INT );
#pragma ALMHANDLER /V4	alm182
void alm182( VP_INT );
#pragma ALMHANDLER /V4	alm183
void alm183( VP_INT );
#pragma ALMHANDLER /V4	alm184
void alm184( VP_INT );
#pragma ALMHANDLER /V4	alm185
void alm185( VP_INT );
#pragma ALMHANDLER /V4	alm186
void alm186( VP_INT );
#pragma ALMHANDLER /V4	alm187
void alm187( VP_INT );
#pragma ALMHANDLER /V4	alm188
void alm188( VP_INT );
#pragma ALMHANDLER /V4	alm189
void alm189( VP_INT );
#pragma ALMHANDLER /V4	alm190
void alm190( VP_INT );
#pragma ALMHANDLER /V4	alm191
void alm191( VP_INT );
#pragma ALMHANDLER /V4	alm192
void alm192( VP_INT );
#pragma ALMHANDLER /V4	alm193
void alm193( VP_INT );
#pragma ALMHANDLER /V4	alm194
void alm194( VP_INT );
#pragma ALMHANDLER /V4	alm195
void alm195( VP_INT );
#pragma ALMHANDLER /V4	alm196
void alm196( VP_INT );
#pragma ALMHANDLER /V4	alm197
void alm197( VP_INT );
#pragma ALMHANDLER /V4	alm198
void alm198( VP_INT );
#pragma ALMHANDLER /V4	alm199
void alm199( VP_INT );
#pragma ALMHANDLER /V4	alm200
void alm200( VP_INT );
#pragma ALMHANDLER /V4	alm201
void alm201( VP_INT );
#pragma ALMHANDLER /V4	alm202
void alm202( VP_INT );
#pragma ALMHANDLER /V4	alm203
void alm203( VP_INT );
#pragma ALMHANDLER /V4	alm204
void alm204( VP_INT );
#pragma ALMHANDLER /V4	alm205
void alm205( VP_INT );
#pragma ALMHANDLER /V4	alm206
void alm206( VP_INT );
#pragma ALMHANDLER /V4	alm207
void alm207( VP_INT );
#pragma ALMHANDLER /V4	alm208
void alm208( VP_INT );
#pragma ALMHANDLER /V4	alm209
void alm209( VP_INT );
#pragma ALMHANDLER /V4	alm210
void alm210( VP_INT );
#pragma ALMHANDLER /V4	alm211
void alm211( VP_INT );
#pragma ALMHANDLER /V4	alm212
void alm212( VP_INT );
#pragma ALMHANDLER /V4	alm213
void alm213( VP_INT );
#pragma ALMHANDLER /V4	alm214
void alm214( VP_INT );
#pragma ALMHANDLER /V4	alm215
void alm215( VP_INT );
#pragma ALMHANDLER /V4	alm216
void alm216( VP_INT );
#pragma ALMHANDLER /V4	alm217
void alm217( VP_INT );
#pragma ALMHANDLER /V4	alm218
void alm218( VP_INT );
#pragma ALMHANDLER /V4	alm219
void alm219( VP_INT );
#pragma ALMHANDLER /V4	alm220
void alm220( VP_INT );
#pragma ALMHANDLER /V4	alm221
void alm221( VP_INT );
#pragma ALMHANDLER /V4	alm222
void alm222( VP_INT );
#pragma ALMHANDLER /V4	alm223
void alm223( VP_INT );
#pragma ALMHANDLER /V4	alm224
void alm224( VP_INT );
#pragma ALMHANDLER /V4	alm225
void alm225( VP_INT );
#pragma ALMHANDLER /V4	alm226
void alm226( VP_INT );
#pragma ALMHANDLER /V4	alm227
void alm227( VP_INT );
#pragma ALMHANDLER /V4	alm228
void alm228( VP_INT );
#pragma ALMHANDLER /V4	alm229
void alm229( VP_INT );
#pragma ALMHANDLER /V4	alm230
void alm230( VP_INT );
#pragma ALMHANDLER /V4	alm231
void alm231( VP_INT );
#pragma ALMHANDLER /V4	alm232
void alm232( VP_INT );
#pragma ALMHANDLER /V4	alm233
void alm233( VP_INT );
#pragma ALMHANDLER /V4	alm234
void alm234( VP_INT );
#pragma ALMHANDLER /V4	alm235
void alm235( VP_INT );
#pragma ALMHANDLER /V4	alm236
void alm236( VP_INT );
#pragma ALMHANDLER /V4	alm237
void alm237( VP_INT );
#pragma ALMHANDLER /V4	alm238
void alm238( VP_INT );
#pragma ALMHANDLER /V4	alm239
void alm239( VP_INT );
#pragma ALMHANDLER /V4	alm240
void alm240( VP_INT );
#pragma ALMHANDLER /V4	alm241
void alm241( VP_INT );
#pragma ALMHANDLER /V4	alm242
void alm242( VP_INT );
#pragma ALMHANDLER /V4	alm243
void alm243( VP_INT );
#pragma ALMHANDLER /V4	alm244
void alm244( VP_INT );
#pragma ALMHANDLER /V4	alm245
void alm245( VP_INT );
#pragma ALMHANDLER /V4	alm246
void alm246( VP_INT );
#pragma ALMHANDLER /V4	alm247
void alm247( VP_INT );
#pragma ALMHANDLER /V4	alm248
void alm248( VP_INT );
#pragma ALMHANDLER /V4	alm249
void alm249( VP_INT );
#pragma ALMHANDLER /V4	alm250
void alm250( VP_INT );
#pragma ALMHANDLER /V4	alm251
void alm251( VP_INT );
#pragma ALMHANDLER /V4	alm252
void alm252( VP_INT );
#pragma ALMHANDLER /V4	alm253
void alm253( VP_INT );
#pragma ALMHANDLER /V4	alm254
void alm254( VP_INT );
#pragma ALMHANDLER /V4	alm255
/* alm255 closes the alarm handlers at 255 declarations, matching _NUM_ALH and the ID_alm run. */
void alm255( VP_INT );
#pragma INTHANDLER /V4	/E	inth0
void inth0( void );
#pragma INTHANDLER /V4	/E	inth1
void inth1( void );
#pragma INTHANDLER /V4	/E	inth2
void inth2( void );
#pragma INTHANDLER /V4	/E	inth3
void inth3( void );
#pragma INTHANDLER /V4	/E	inth4
void inth4( void );
#pragma INTHANDLER /V4	/E	inth5
void inth5( void );
#pragma INTHANDLER /V4	/E	inth6
void inth6( void );
#pragma INTHANDLER /V4	/E	inth7
void inth7( void );
#pragma INTHANDLER /V4	/E	inth8
void inth8( void );
#pragma INTHANDLER /V4	/E	inth9
void inth9( void );
#pragma INTHANDLER /V4	/E	inth10
void inth10( void );
#pragma INTHANDLER /V4	/E	inth11
void inth11( void );
#pragma INTHANDLER /V4	/E	inth12
void inth12( void );
#pragma INTHANDLER /V4	/E	inth13
void inth13( void );
#pragma INTHANDLER /V4	/E	inth14
void inth14( void );
#pragma INTHANDLER /V4	/E	inth15
void inth15( void );
#pragma INTHANDLER /V4	/E	inth16
void inth16( void );
#pragma INTHANDLER /V4	/E	inth17
void inth17( void );
#pragma INTHANDLER /V4	/E	inth18
void inth18( void );
#pragma INTHANDLER /V4	/E	inth19
void inth19( void );
#pragma INTHANDLER /V4	/E	inth20
void inth20( void );
#pragma INTHANDLER /V4	/E	inth21
void inth21( void );
#pragma INTHANDLER /V4	/E	inth22
void inth22( void );
#pragma INTHANDLER /V4	/E	inth23
void inth23( void );
#pragma INTHANDLER /V4	/E	inth24
void inth24( void );
#pragma INTHANDLER /V4	/E	inth25
void inth25( void );
#pragma INTHANDLER /V4	/E	inth26
void inth26( void );
#pragma INTHANDLER /V4	/E	inth27
void inth27( void );
#pragma INTHANDLER /V4	/E	inth28
void inth28( void );
#pragma INTHANDLER /V4	/E	inth29
void inth29( void );
#pragma INTHANDLER /V4	/E	inth30
void inth30( void );
#pragma INTHANDLER /V4	/E	inth31
void inth31( void );
#pragma INTHANDLER /V4	/E	inth32
void inth32( void );
#pragma INTHANDLER /V4	/E	inth33
void inth33( void );
#pragma INTHANDLER /V4	/E	inth34
void inth34( void );
#pragma INTHANDLER /V4	/E	inth35
void inth35( void );
#pragma INTHANDLER /V4	/E	inth36
void inth36( void );
#pragma INTHANDLER /V4	/E	inth37
void inth37( void );
#pragma INTHANDLER /V4	/E	inth38
void inth38( void );
#pragma INTHANDLER /V4	/E	inth39
void inth39( void );
#pragma INTHANDLER /V4	/E	inth40
void inth40( void );
#pragma INTHANDLER /V4	/E	inth41
void inth41( void );
#pragma INTHANDLER /V4	/E	inth42
void inth42( void );
#pragma INTHANDLER /V4	/E	inth43
void inth43( void );
#pragma INTHANDLER /V4	/E	inth44
void inth44( void );
#pragma INTHANDLER /V4	/E	inth45
void inth45( void );
#pragma INTHANDLER /V4	/E	inth46
void inth46( void );
#pragma INTHANDLER /V4	/E	inth47
void inth47( void );
#pragma INTHANDLER /V4	/E	inth48
void inth48( void );
#pragma INTHANDLER /V4	/E	inth49
void inth49( void );
#pragma INTHANDLER /V4	/E	inth50
void inth50( void );
#pragma INTHANDLER /V4	/E	inth51
void inth51( void );
#pragma INTHANDLER /V4	/E	inth52
void inth52( void );
#pragma INTHANDLER /V4	/E	inth53
void inth53( void );
#pragma INTHANDLER /V4	/E	inth54
/* inth54 ends the first unbroken run, inth0 through inth54, which is 55 handlers. The next one
   declared is inth56, so no inth55 exists here. */
void inth54( void );
#pragma INTHANDLER /V4	/E	inth56
/* inth56 and inth57 stand on their own after the skipped 55. Nothing between 58 and 246 is
   declared. */
void inth56( void );
#pragma INTHANDLER /V4	/E	inth57
void inth57( void );
#pragma INTHANDLER /V4	/E	inth247
/* The last group jumps to suffixes 247 through 254, eight handlers, and no inth255 is declared. */
void inth247( void );
#pragma INTHANDLER /V4	/E	inth248
void inth248( void );
#pragma INTHANDLER /V4	/E	inth249
void inth249( void );
#pragma INTHANDLER /V4	/E	inth250
void inth250( void );
#pragma INTHANDLER /V4	/E	inth251
void inth251( void );
#pragma INTHANDLER /V4	/E	inth252
void inth252( void );
#pragma INTHANDLER /V4	/E	inth253
void inth253( void );
#pragma INTHANDLER /V4	/E	inth254
/* inth254 closes the file. Counting the three groups gives 55 + 2 + 8 = 65 interrupt handlers, a
   total stated nowhere else because interrupts have no _NUM_ macro. */
void inth254( void );


