# Tavrel Account Recovery: نصوص المحرّك (الأخطاء، وأنواع الأدلة، وأسماء الملفات، وورقة الاسترداد، وورقة الطوارئ).
# اللغة: ar (العربية).
# القواعد: للغات التسع المفاتيح نفسها، بالترتيب نفسه، وبالمتغيرات نفسها.
# رسائل فقط: بلا مصطلحات ولا سمات ولا إحالات إلى رسائل أخرى ولا دوال.
# تعابير الاختيار في عبارات "cli-" وحدها؛ فيها يختار $n الصيغة، و$qtd هو العدد مكتوبًا.
# المفاتيح بأحرف لاتينية صغيرة وشَرطات؛ ويُكتب "_" في المعرّف "-" (nao_existe تصبح nao-existe). تحمّل الشاشات هذا الملف أيضًا.
# يُكتب اسم المنتج "Tavrel Account Recovery" واسم الشركة "Tavrel System" بالحروف اللاتينية كما هما.

## أخطاء الخزنة وأخطاء أخرى

erro-cofre-nao-existe = لا توجد خزنة في هذا المكان.
erro-cofre-ja-existe = توجد خزنة في هذا المكان بالفعل.
erro-cofre-sem-declaracao = أكّد أنك لن تحفظ إلا حساباتك أنت، أو حسابات شخص أذن لك وهو معك.
erro-cofre-senha-errada = كلمة مرور الخزنة غير صحيحة.
erro-cofre-senha-fraca = يجب ألا تقل كلمة مرور الخزنة عن { $minimo } أحرف.
erro-cofre-corrompido = هذا الملف ليس خزنة من Tavrel Account Recovery، أو أنه تعرّض للتغيير.
erro-cofre-conta-nao-encontrada = هذا الحساب غير موجود في الخزنة.
erro-cofre-disco = تعذّرت قراءة الخزنة أو حفظها ({ $erro }).
erro-cofre-trancado = الخزنة مقفلة.
erro-busca-sem-termos = أدخل البريد الإلكتروني للحساب أو رقم الهاتف أو اسم المستخدم ({ $minimo } أحرف على الأقل).
erro-busca-sem-pastas = اختر مجلدًا واحدًا على الأقل.
erro-busca-cancelada = أُلغي البحث.
erro-so-local = لا يفتح إلا المجلدات والملفات الموجودة على هذا الكمبيوتر.
erro-link-nao-oficial = هذا العنوان ليس قناة رسمية من قنوات الدليل.

## أنواع الأدلة

prova-boas-vindas = ترحيب أو تأكيد تسجيل
prova-recibo = إيصال أو طلب شراء أو اشتراك
prova-seguranca = تنبيه أمني أو تنبيه بتسجيل الدخول
prova-mensagem = رسالة بريد إلكتروني تذكر الحساب
prova-arquivo = ملف يذكر الحساب
prova-sem-assunto = (بلا موضوع)

## أسماء الملفات وورقة الاسترداد

arquivo-ficha = ورقة الاسترداد - { $conta }
arquivo-folha = ورقة الطوارئ
ficha-outro-servico = خدمة أخرى
ficha-titulo = ورقة الاسترداد - { $servico }
ficha-h1 = ورقة الاسترداد: { $servico }
ficha-sub = { $conta } · أُنشئت في { $data } بواسطة Tavrel Account Recovery · رُوجعت الروابط في { $versao }
ficha-aviso = استخدم هذه الورقة فقط لتملأ بنفسك النموذج الرسمي للخدمة، من جهازك وشبكتك المعتادين. لا أحد من Tavrel System أو من الخدمة أو من الدعم الفني يطلب كلمة مرورك الحالية أو رموزك. من يطلب مالًا مقابل "استرداد الحسابات" محتال في أغلب الأحيان.
ficha-aviso-segredos = تحتوي هذه الورقة على كلمات مرور قديمة ورموز. اطبعها أو استخدمها، ثم احذف الملف.
ficha-onde-pedir = أين تقدّم الطلب
ficha-prazo = المدة: { $prazo }
ficha-o-que-responder = بماذا تجيب
ficha-no-cofre = محفوظ في الخزنة (غير مضمَّن في هذه الورقة)
ficha-se-esqueceu = إذا نسيت كلمة المرور
ficha-se-perdeu = إذا فقدت الهاتف أو الرمز
ficha-se-invadida = إذا دخل أحد غيرك إلى الحساب
ficha-dicas = نصائح
ficha-provas = الأدلة التي عُثر عليها في الكمبيوتر
ficha-provas-sub = رسائل بريد إلكتروني وملفات تذكر الحساب. تساعد أقدمها على إثبات وقت إنشائه.
ficha-col-data = التاريخ
ficha-col-tipo = النوع
ficha-col-assunto = الموضوع أو الملف
ficha-anotacoes = ملاحظات
ficha-link-recuperar = استعادة الوصول
ficha-link-formulario = نموذج الاسترداد
ficha-link-invadida = حساب مخترق
ficha-link-ajuda-recuperar = المساعدة الرسمية بشأن الاسترداد
ficha-link-dicas = نصائح رسمية
ficha-link-espera = عن فترة الانتظار
ficha-link-dois-fatores = التحقق بخطوتين
ficha-link-ajuda = مركز المساعدة

## ورقة الطوارئ

folha-titulo = ورقة الطوارئ
folha-sub = أُنشئت في { $data } بواسطة Tavrel Account Recovery
folha-aviso = اطبعها واحفظها في مكان آمن (بعيدًا عن الكمبيوتر والهاتف)، ثم احذف هذا الملف. كل رمز احتياطي يصلح مرة واحدة فقط: اشطب الرموز التي تستخدمها.
folha-recuperar = استرداد

## عبارات تستخدمها الشاشات أيضًا

cli-arquivos =
    { $n ->
        [one] ملف واحد
        [two] ملفان
       *[other] الملفات: { $qtd }
    }
cli-senha = كلمة مرور الخزنة
cli-senha-nova = كلمة مرور جديدة للخزنة
